/*
 * Puts a real table, cue and cameras on screen without a full match, so that tests can drive them
 * directly and look at the result. The constructor builds the cameras, then the rules state, the
 * physics driver and the view, and starts a game last. The static helpers reach these objects
 * through their singletons, so they assume one live fixture. What the views report goes to a
 * listener that keeps it as short text lines for tests to take and compare.
 */
#pragma once

#include "eightball/protocol/EB_SendMsg.h"
#include "eightball/protocol/EB_TableItem.h"
#include "eightball/view3d/EB_3D_Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/input/UIEventHandler.h"
#include "physics/PhysicsManager.h"
#include "snooker/protocol/SNK_SendMsg.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "snooker/view3d/SNK_3D_Scene.h"
#include "tests/match/panels/HudFixture.h"

namespace billiards::view_test {

using hud_test::Lines;

// The tolerance comes first and is inclusive; it does not appear in the failure text, which shows
// the expected and the actual point.
MATCHER_P2(IsWithin, tolerance, expected, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}
inline auto IsAt(Vector3 expected) {
    return IsWithin(1e-4f, expected);
}

/// Turns the aim line with the stick, as a match controller does, and notes the views' other calls.
struct ViewController final : hud_test::Controller {
    void CallBack_StickMoving(Vector3 posStick) override {
        const Handle<ICueBallView> cueBall = Scene3D::Instance()->GetWhiteBall();
        // The line runs from the stick through the ball: with the ball at x 0 and the stick at x
        // -1 it points along +x. Its length is whatever distance the two have.
        cueBall->SetAimDir(cueBall->BallNode()->Position() - posStick);
    }
    void CallBack_CameraViewToLookOK(bool shoot) override { Note(fmt::format("look {}", shoot)); }
    void CallBack_CameraViewToSitckOK() override { Note("stick view"); }
    void CallBack_ShootOnWhiteBall(float power) override { Note(fmt::format("strike {}", power)); }
    void CallBack_StickSyncNetOK(bool fromHit) override { Note(fmt::format("turned {}", fromHit)); }
    void CallBack_WhiteBallSyncNetOK(Vector3 at, int state) override {
        // Two decimals keep rounding noise out of the compared text, and the height is left out.
        Note(fmt::format("placed {:.2f} {:.2f} {}", at.x, at.z, state));
    }
};

/// A game's real table, racked and shown, with its physics and rules state but no controller or server.
class ViewFixture : public hud_test::HudFixture {
public:
    explicit ViewFixture(TableKind kind = TableKind::Pool) : radius(MeasuresOf(kind).ballRadius) {
        // Registered before any component exists, so that a view calling its controller during
        // set-up already finds this one.
        MatchListener::Instance = &listener;
        canvas->Parent()->DestroyNow();
        Offer<AudioClip>("sound_8ball_ball_3");
        // The controller finds its two cameras by node name. Top hangs 3.5 above the origin,
        // turned 90 degrees about x, without perspective; Free has perspective and starts with no
        // placement of its own.
        const Handle<Node> root = Build(R"({"name": "3D_Root", "children": [
            {"name": "Top", "position": [0, 3.5, 0], "rotation": [90, 0, 0],
             "Camera": {"orthographic": true, "orthographicSize": 1}},
            {"name": "Free", "Camera": {"fieldOfView": 40}}],
            "CameraController": {"m_goCamera2D": "Top", "m_goCamera3D": "Free"}})");
        // The three types and the pack name belong together; a mixed set would join one game's
        // rules to the other's table.
        if (kind == TableKind::Pool)
            SetUpGame<EB_TableItem, PoolPhysicsManager, EB_3D_Scene>(*root, "billiards_game_8ball");
        else
            SetUpGame<SNK_TableItem, SnookerPhysicsManager, SNK_3D_Scene>(*root, "billiards_game_snooker");
        // These three steps need the physics and view components that SetUpGame has just added.
        Cameras().ApplyCamera();
        Scene3D::Instance()->InitMediator();
        Table().OneGameStart();
    }

    static PhysicsManager& Physics() { return *PhysicsManager::Instance(); }
    static CameraController& Cameras() { return *CameraController::Instance(); }
    static Table3D& Table() { return *Scene3D::Instance()->GetTable(); }
    static Stick3D& Cue() { return *Table().GetStick(); }
    static WhiteBall3D& CueBall() { return *Table().GetWhiteBall(); }
    static Node& Ball(int id) { return Table().GetBall(id)->GetNode(); }

    /// Where a resting ball's centre is.
    Vector3 At(float x, float z) const { return {x, radius, z}; }
    /// Clears the table but for these balls.
    void LayOut(const std::map<int, TablePoint>& balls) const {
        // Walks the table's balls rather than the map, so an id that the table lacks is ignored
        // and an empty map clears the cue ball away too.
        for (BallListener& ball : Physics().Table().Balls()) {
            if (const auto place = balls.find(ball.ID()); place != balls.end())
                ball.OneGameRestart(At(place->second.x, place->second.z));
            else
                ball.TakeOffTable();
        }
    }
    /// Shows the stick and the aim line.
    void AimAlong(Vector3 direction) {
        Cue().ShowWaitPlayerShoot();
        Cue().SetAimDir(direction, false, false);
        CueBall().SetShowAimLine(true);
        // Lets the nodes take up the new aim before a test reads their positions.
        RunFrames();
    }
    // Read back from where the nodes stand, not from the direction that was set, so it checks what
    // a player would see.
    static Vector3 AimDirection() { return (Ball(kCueBallId).Position() - Cue().Position()).Normalized(); }
    static Vector3 Heading(float yaw) { return Quaternion::Euler(0, yaw, 0) * Vector3::Forward(); }

    // Leaves the list empty, so the next comparison sees new calls alone.
    Lines TakeCalls() { return std::exchange(listener.calls, {}); }
    /// Runs until the views next call the controller.
    double SecondsToNextCall() {
        // Returns at once if earlier calls are still in the list, so take them first. When nothing
        // comes within the limit of 2 the test fails but goes on, and the time waited is returned.
        const double start = Clock::Time();
        EXPECT_TRUE(RunUntil([&] { return !listener.calls.empty(); }, 2));
        return Clock::Time() - start;
    }

    const float radius;
    ViewController listener;

private:
    template <class Rules, class Driver, class View>
    void SetUpGame(Node& root, const std::string& pack) {
        // The shared pack and the game's own go in before the components that look their assets
        // up.
        OfferPack("billiards_game_comm");
        OfferPack(pack);
        SeatPlayers<Rules>()->m_iNowShootPlayer = 0;
        root.AddComponent<Driver>();
        root.AddComponent<View>();
    }
    /// Its pipelines, and the templates that the views are made of.
    void OfferPack(const std::string& name) {
        PackAssets& pack = Packs().Packs().at(name);
        // The index names the same asset in the entry list and in Load, so both must use it
        // unchanged.
        for (std::size_t index = 0; index < pack.File().entries.size(); ++index) {
            const auto& entry = pack.File().entries[index];
            if (entry.record.type == "pipeline") {
                AssetUtil::SetAsset(AssetGroup::kScene, entry.record.name, pack.Load(index));
            } else if (entry.record.type == "template" && IsOfTheTable(entry.source)) {
                // The cast is unchecked and rests on the record type tested above. The node is
                // stored switched off, so that the pattern itself does not appear in the scene.
                const Handle<Node> node = std::static_pointer_cast<Template>(pack.Load(index))->Instantiate();
                node->SetActive(false);
                AssetUtil::SetAsset(AssetGroup::kScene, entry.record.name, node);
            }
        }
    }
    // Matches anywhere in the source path, such as "x/balls/y"; other templates are never
    // instantiated.
    static bool IsOfTheTable(std::string_view source) {
        return source.find("/table/") != source.npos || source.find("/balls/") != source.npos;
    }
};

} // namespace billiards::view_test
