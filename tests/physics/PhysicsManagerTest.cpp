#include "physics/PhysicsManager.h"

#include "engine/scene/World.h"
#include "foundation/dispatch/BaseHandleMsgDispatcher.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/wire/ByteStream.h"
#include "physics/driver/DrawTestTrace.h"
#include "tests/physics/TableTesting.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

namespace billiards {
namespace {

using testing::ElementsAre;

constexpr double kFrame = 1.0 / 60;
constexpr std::size_t kHeadSize = 36;

/// Stands for the match, its bus and the overlay, and notes what the physics tells them.
struct Match : Object, PhysicsClient, PhysicsOverlay, IHandleMsgDispatcher {
    std::vector<std::string> events;
    /// The strengths of each sound, in order.
    std::map<std::string, std::vector<float>> sounds;
    std::string shootInfo;
    TraceType traceType = TraceType::None;
    bool showsGuide = false;

    void CallBack_PhysicOneShootFirstHit(int id) override { events.push_back(fmt::format("first hit {}", id)); }
    void CallBack_PhysicAllBallStop(int id, std::int64_t, std::int64_t) override {
        events.push_back(fmt::format("simulated {}", id));
        // 1536 bytes is 1.5 * 1024, which the overlay test expects to read as 1.50kb.
        PhysicsManager::Instance()->SetSendMsgLength(1536);
    }
    // Makes ball 1 the one that GetOneAimBall looks for.
    int GetNowPlayerFirstAimBall() override { return 1; }
    void PlaySegmentationSound(std::string_view key, float strength) override {
        sounds[std::string(key)].push_back(strength);
    }
    // True means that the match deals with the end of the replay itself, so nothing about it goes
    // to the bus.
    bool TakeReplayEnd() override { return showsGuide; }

    void ShowShootInfo(const std::string& text) override { shootInfo = text; }
    TraceType GetTraceType() const override { return traceType; }

    void HandleMsgDispatcher(int, ByteView) override {}
    void HandleInteralMsgDispatcher(const std::string& key, const MsgContent& content) override {
        // A message that has content is read as an int, so a new message of another type needs its
        // own branch here.
        events.push_back(content.Empty() ? key : fmt::format("{} {}", key, content.Get<int>()));
    }
    const std::string& GetKey() const override {
        // Static because a reference is returned and has to outlive the call.
        static const std::string key = "physics test";
        return key;
    }
};

class Driver : public testing::TestWithParam<TableKind> {
protected:
    Driver() { OpenScene(); }

    Handle<PhysicsManager> AddDriver() {
        const Handle<Node> node = Node::Create("Physics");
        if (GetParam() == TableKind::Pool)
            return node->AddComponent<PoolPhysicsManager>();
        return node->AddComponent<SnookerPhysicsManager>();
    }

    /// Replaces the table and the match by new ones.
    void OpenScene() {
        // The old driver has to go first: a second one beside it would remove itself. It also
        // holds a plain pointer to the match that is replaced next.
        if (physics)
            physics->GetNode().DestroyNow();
        match = std::make_shared<Match>();
        InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(match);
        physics = AddDriver();
        physics->InitMediator(match.get());
        // The balls get their visible nodes before the restart, which then sets up both together.
        for (BallListener& ball : physics->Table().Balls())
            ball.SetTargetBall(Node::Create("ball", &physics->GetNode()));
        physics->OneGameRestart();
    }

    // The node on screen, which lags behind the ball's physical position while a shot is replayed.
    Node& Visible(int ballId) { return *physics->GetBallByID(ballId)->TargetBall(); }

    // Starts the simulation alone; the replay waits for ShootOnWhiteBall.
    void Strike(Vector3 direction, float power, SpinPoint spin = {}) {
        physics->ShowWaitPlayerShoot(false, false);
        Aim(physics->Table(), direction);
        physics->StartShot(StrikeCueBall(physics->Table(), direction, spin, power));
    }

    /// Stuns ball 1 into a middle pocket.
    void StrikePot() {
        const TablePoint pocket = physics->Table().Measures().pockets[1].centre;
        // Both balls share the pocket's x, 0.55 and 0.4 before it in z, so the centres are 0.15
        // apart on a straight line into the pocket.
        LayOut(physics->Table(), {{pocket.x, pocket.z - 0.55f}, {pocket.x, pocket.z - 0.4f}});
        Strike(Heading(90), 0.3f, {0.2f, 270});
    }

    void Simulate() {
        while (physics->InMove())
            world.Step(kFrame);
    }

    // The frame length is a parameter because sounds and end times depend on how finely the replay
    // is stepped.
    void Watch(double frame = kFrame) {
        physics->ShootOnWhiteBall(0.3f);
        while (physics->IsReplaying())
            world.Step(frame);
    }

    LogCapture log;
    // Declared before the match and the driver, so the world exists when the constructor opens the
    // scene and is destroyed after them.
    World world;
    std::shared_ptr<Match> match;
    Handle<PhysicsManager> physics;
};
ON_BOTH_TABLES(Driver);

TEST_P(Driver, SimulatesAheadAndShowsTheShotOnlyOnceTheCueStrikes) {
    StrikePot();
    const Vector3 start = Visible(0).Position();
    EXPECT_EQ(physics->GetOneAimBall(), Visible(1).Position());
    Simulate();
    EXPECT_THAT(match->events, ElementsAre("first hit 1", "simulated 1"));
    // The simulation has already finished and potted ball 1, yet neither node may show it and no
    // sound may have played.
    EXPECT_EQ(Visible(0).Position(), start);
    EXPECT_TRUE(Visible(1).IsActive());
    EXPECT_TRUE(match->sounds.empty());

    Watch();
    EXPECT_THAT(match->events, ElementsAre("first hit 1", "simulated 1", "ball_to_pocket_bottom 1", "all_balls_stop"));
    // The clock moves in whole frames, so it stops between 0.5 after the last movement and one
    // frame later; the middle of that span with half a frame either way covers it.
    EXPECT_NEAR(physics->SyncTime(), physics->Shot().MoveTime() + 0.5f + kFrame / 2, kFrame / 2);
    EXPECT_TRUE(NearlyEqual(Visible(0).Position(), physics->GetBallByID(0)->Position()));
    EXPECT_FALSE(Visible(1).IsActive());
    // With ball 1 gone there is nothing to aim at, and the zero vector says so.
    EXPECT_EQ(physics->GetOneAimBall(), Vector3());
    for (const char* key : {"stick_hit_ball", "ball_hit_ball", "ball_hit_pocket_bottom"})
        EXPECT_EQ(match->sounds[key].size(), 1u) << key;
    EXPECT_FALSE(match->sounds["ball_hit_pocket"].empty());
}

TEST_P(Driver, AReportReplaysOnAnotherTableToTheSameEndWithTheSameSounds) {
    // Sums are compared rather than single strengths, because contacts that fall into one frame
    // may be merged differently in the two replays.
    const auto loudness = [&] {
        std::map<std::string, float> sums;
        for (const auto& [key, strengths] : match->sounds)
            sums[key] = std::accumulate(strengths.begin(), strengths.end(), 0.0f);
        return sums;
    };
    // In frames this short no two contacts add up beyond full strength.
    constexpr double kFineFrame = 0.002;
    const TableMeasures& measures = physics->Table().Measures();
    int potted = 0;
    // A full hit and a slight miss to either side spread the rack differently, which gives the
    // pockets a chance.
    for (const float aside : {0.0f, 0.02f, -0.02f}) {
        SCOPED_TRACE(aside);
        OpenScene();
        // One ball is missing from the start, to show that the report does not bring it back.
        physics->GetBallByID(13)->TakeOffTable();
        Strike(Visible(1).Position() + Vector3(0, 0, aside) - Visible(0).Position(), 1, {0.5f, 90});
        Watch(kFineFrame);
        // The bytes and the pocket mask are all that passes to the second table.
        const Bytes report = physics->Shot().Payload().Write(kHeadSize);
        const std::uint32_t mask = physics->Shot().IntoPocketMask();
        const std::vector<Vector3> ends = PositionsOn(physics->Table());
        // Skips the first hit and the end of the simulation, which the receiving side does not
        // report because it simulates nothing.
        const std::vector<std::string> events(match->events.begin() + 2, match->events.end());
        const std::map<std::string, float> heard = loudness();
        potted += std::popcount(mask);

        OpenScene();
        physics->GetBallByID(13)->TakeOffTable();
        const ShotPayload payload = ShotPayload::Read(report, measures.ballCount);
        physics->SetMovingInfoByNetMsg(payload, mask);
        Watch(kFineFrame);
        EXPECT_EQ(match->events, events);
        EXPECT_NEAR(physics->SyncTime(), payload.Duration(), kFineFrame);
        EXPECT_EQ(loudness().size(), heard.size());
        for (const auto& [key, sum] : loudness())
            EXPECT_NEAR(sum, heard.at(key), 1e-4f) << key;
        for (const BallListener& ball : physics->Table().Balls()) {
            // The shift binds before the and, so this tests the ball's own bit: a mask of 2 means
            // that ball 1 was potted.
            const bool inPlay = ball.ID() != 13 && !(mask >> ball.ID() & 1);
            EXPECT_EQ(ball.IsOnTable(), inPlay);
            EXPECT_EQ(Visible(ball.ID()).IsActive(), inPlay);
            for (const Vector3 at : {ball.Position(), Visible(ball.ID()).Position()}) {
                const Vector3 off = at - ends[ball.ID()];
                const float furthest = std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)});
                // The report rounds positions to a grid, so each axis may be off by one step, with
                // 1% on top for float error. Potted balls have no place to compare.
                EXPECT_TRUE(!inPlay || furthest <= measures.positionStep * 1.01f) << ball.ID() << ": " << furthest;
            }
        }
    }
    // Without a single pot the checks on the mask would pass without testing anything.
    EXPECT_GT(potted, 0) << "the pockets were not tried";
}

TEST_P(Driver, ADamagedReportMovesNothing) {
    PhysicsTable shooter(GetParam());
    shooter.Shot().Play(StrikeCueBall(shooter, Heading(1), {}, 0.8f));
    const Bytes report = shooter.Shot().Payload().Write(kHeadSize);
    const std::vector<Vector3> before = PositionsOn(physics->Table());
    const int count = shooter.Measures().ballCount;

    Bytes flipped = report;
    flipped[flipped.size() - 40] ^= 0x10;
    // One copy has a single flipped bit, the other lacks its last 9 bytes; both must be refused as
    // wire errors.
    for (const Bytes& damaged : {flipped, Bytes(report.begin(), report.end() - 9)})
        EXPECT_THROW(physics->SetMovingInfoByNetMsg(ShotPayload::Read(damaged, count), 0), WireError);
    ShotPayload tooFewBalls = ShotPayload::Read(report, count);
    // This one is well formed but a ball short, so the driver has to notice it by comparing with
    // its own table.
    tooFewBalls.balls.pop_back();
    EXPECT_THROW(physics->SetMovingInfoByNetMsg(tooFewBalls, 0), std::invalid_argument);
    EXPECT_EQ(PositionsOn(physics->Table()), before);
}

TEST_P(Driver, TheDisplayWaitsForASimulationThatIsHeldUp) {
    // In test mode the simulation advances by OnClick_OneStep, which lets the replay run out of
    // simulated time.
    physics->SetTestMode(true);
    StrikePot();
    physics->ShootOnWhiteBall(1);
    world.Run(0.5);
    const float held = physics->Shot().MoveTime();
    // The display clock stops at the last simulated moment instead of running past it, and the
    // half second of waiting logs one error, not one per frame.
    EXPECT_EQ(physics->SyncTime(), held);
    EXPECT_EQ(log.Count(LogType::Error), 1);

    physics->OnClick_OneStep();
    world.Run(0.1);
    // The run is longer than the step, so the clock catches up and is held again exactly one step
    // later.
    EXPECT_FLOAT_EQ(physics->SyncTime(), held + MIN_STEP_TIME);
}

TEST_P(Driver, AGameThatEndsInMidShotSaysNoMoreAndRacksCleanly) {
    StrikePot();
    physics->ShootOnWhiteBall(1);
    world.Step(kFrame);
    physics->OneGameRestart();
    world.Run(1);
    // Neither the simulation nor the replay under way may report anything after the restart.
    EXPECT_THAT(match->events, ElementsAre());
    EXPECT_EQ(PositionsOn(physics->Table()), PositionsOn(PhysicsTable(GetParam())));
    // Ball 9 has no part in the pot's layout, so this shows that the whole rack is visible again.
    EXPECT_TRUE(Visible(9).IsActive());
}

TEST_P(Driver, TheGuideHasTwoBallsAndKeepsTheEndOfTheReplayOffTheBus) {
    match->showsGuide = true;
    physics->ShowByGuideStep(4);
    EXPECT_TRUE(LiesAt(physics->Table(), 1, {0.6f, 0.3257f}));
    EXPECT_FALSE(Visible(2).IsActive());
    // A soft shot away from ball 1 that touches nothing: no first hit is noted and the simulation
    // ends with ball 0.
    Strike(Heading(180), 0.05f);
    Watch();
    EXPECT_THAT(match->events, ElementsAre("simulated 0"));
}

TEST_P(Driver, TheOverlayGetsStatisticsAndTraces) {
    PhysicsManager::SetOverlay(match.get());
    const Handle<DrawTestTrace> trace = physics->GetNode().Find<DrawTestTrace>("whiteBall_dt");
    match->traceType = TraceType::Sent;
    StrikePot();
    Simulate();
    // The times depend on the machine, so just their form is checked, while the sizes follow from
    // the 1536 bytes set by the match.
    EXPECT_THAT(match->shootInfo,
                testing::MatchesRegex("totle:1.50kb mintime:[0-9]+ms maxtime[0-9]+ms avgtime[0-9]+ms\n"
                                      "time:[0-9]+ms byte:1.50kb  real:[0-9]+ms\n"));
    const BallListener& cue = physics->Table().CueBall();
    EXPECT_EQ(trace->TracePosCount(), std::ssize(cue.GetMoveInfoArr()));
    match->traceType = TraceType::All;
    // A new trace type takes effect when the line is drawn again; the first count covers the
    // positions that are sent, this one all that were recorded.
    physics->DrawTraceLine();
    EXPECT_EQ(trace->TracePosCount(), std::ssize(cue.GetMoveInfos()));

    physics->OneGameRestart();
    EXPECT_EQ(match->shootInfo, "");
    EXPECT_EQ(trace->TracePosCount(), 0);
}

TEST_P(Driver, ASecondOneRemovesItself) {
    const Handle<PhysicsManager> second = AddDriver();
    // The removal is complete after one frame, when the handle reads as empty and the first driver
    // is still the instance.
    world.Step(kFrame);
    EXPECT_FALSE(second);
    EXPECT_TRUE(PhysicsManager::Instance() == physics);
}

} // namespace
} // namespace billiards
