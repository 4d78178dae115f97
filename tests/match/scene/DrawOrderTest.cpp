/*
 * Checks what ends up in front on the match screen, from two sides. The first test works on the
 * canvas: it walks the GraphicStack from the last drawn entry backwards to find the topmost
 * graphic at a point, and compares banners raised through MatchPanels with dialogs opened by
 * tapping. The second builds a whole frame from RenderScene and projects its triangles to the
 * screen, so that the 3D cue and a control can be compared in one drawing order. Both run on a
 * fixture whose constructor has already started a match with the player to break.
 */
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/draw/CanvasSystem.h"
#include "engine/ui/draw/GraphicStack.h"
#include "match/controller/MatchListener.h"
#include "match/controller/MatchPanels.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/Scene3D.h"
#include "match/view3d/Stick3D.h"
#include "match/view3d/Table3D.h"
#include "shell/scene/UIRoot.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards {
namespace {

/// A triangle of a frame: its pass, its draw command, and where it begins among the pass's indices.
struct DrawnTriangle {
    std::size_t pass = 0, command = 0;
    std::uint32_t firstIndex = 0;

    // Equality is by position in the frame, not by shape, so a triangle matches itself in a second
    // frame only if nothing has shifted its pass, its command or its indices.
    bool operator==(const DrawnTriangle&) const = default;
};

// Gives nothing for a point level with the eye or behind it, where the division by w would be
// meaningless or would mirror the point.
std::optional<Vector2> ToScreen(const Pass& pass, Vector3 world) {
    const Matrix4 toClip = pass.projection * pass.worldToView;
    const Vector3 clip = toClip.TransformPoint(world);
    // The divisor of the perspective, worked out from the matrix's bottom row, since the
    // transformed point carries only x, y and z.
    const float w = toClip.m[3] * world.x + toClip.m[7] * world.y + toClip.m[11] * world.z + toClip.m[15];
    if (w <= 0)
        return std::nullopt;
    // Clip space runs from -1 to 1 across the viewport. With x = 0 and a width of 800, clip.x / w
    // of -1 gives 0, 0 gives 400 and 1 gives 800.
    return Vector2(pass.viewport.x + (clip.x / w + 1) / 2 * pass.viewport.width,
                   pass.viewport.y + (clip.y / w + 1) / 2 * pass.viewport.height);
}

// The point is inside when it lies on the same side of all three edges, whichever way the triangle
// winds; a point on an edge gives 0 there and counts. For (0,0), (4,0), (0,4) the point (1,1)
// gives 4, 8 and 4 and is covered, while (5,1) gives -8 at the second edge and 4 at the first and
// is not.
bool Covers(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
    const auto side = [&](Vector2 from, Vector2 to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// Every blended triangle of the frame that covers a screen point, in the order of drawing.
std::vector<DrawnTriangle> TrianglesAt(const Frame& frame, Vector2 point) {
    std::vector<DrawnTriangle> found;
    for (std::size_t p = 0; p < frame.passes.size(); ++p) {
        const Pass& pass = frame.passes[p];
        const DrawList& list = pass.list;
        for (std::size_t c = 0; c < list.Commands().size(); ++c) {
            const DrawList::Command& command = list.Commands()[c];
            // Only geometry in the pass's own vertex and index lists is examined, so mesh commands
            // are left out, as is a command whose clip shape does not contain the point.
            if (command.mesh || (command.style.clip && !command.style.clip->Contains(point)))
                continue;
            // Three indices make a triangle: with firstIndex 6 and indexCount 6 it starts at 6 and
            // 9, and an incomplete group at the end is not read.
            for (std::uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
                std::array<std::optional<Vector2>, 3> corners;
                for (int k = 0; k < 3; ++k)
                    corners[k] = ToScreen(pass, list.Vertices()[list.Indices()[i + k]].position);
                if (corners[0] && corners[1] && corners[2] && Covers(*corners[0], *corners[1], *corners[2], point))
                    found.push_back({p, c, i});
            }
        }
    }
    return found;
}

// Builds a new frame from the scene as it stands, without running the game on, so that two calls
// differ only by what the caller changed in between.
std::vector<DrawnTriangle> DrawnAt(Vector2 point) {
    Frame frame;
    RenderScene::Get().BuildFrame(frame);
    return TrianglesAt(frame, point);
}

/// The node of the graphic of the UI that is drawn last at a screen point, as the canvas orders its drawing. Graphics
/// that are wholly clear draw nothing and do not count.
const Node* TopGraphicAt(Vector2 point) {
    const GraphicStack stack(*UIRoot::Find()->Find<Canvas>("UI Canvas"));
    for (const GraphicStack::Entry& entry : stack.Entries() | std::views::reverse) {
        const Node& node = entry.graphic->GetNode();
        // The entry's alpha and the graphic's own multiply, so either one at zero hides it.
        if (entry.alpha * entry.graphic->GetColor().a <= 0)
            continue;
        // The point is taken back into the node's own plane and tested against its local
        // rectangle, which also holds for nodes that are scaled or turned.
        const auto local = UnprojectOntoPlane(stack.WorldToScreen() * node.LocalToWorld(), point);
        if (!local || !node.LocalRect().Contains(*local))
            continue;
        bool clipped = false;
        // Clips are nested, each naming its outer one, and the point has to lie inside every shape
        // up the chain.
        for (int clip = entry.clip; clip != GraphicStack::kUnclipped; clip = stack.GetClip(clip).outer)
            clipped = clipped || !stack.GetClip(clip).shape.Contains(point);
        if (!clipped)
            return &node;
    }
    return nullptr;
}

// The root counts as within itself. A null node gives false, so an expectation also fails when
// nothing is drawn at the point.
bool IsWithin(const Node* node, const Node& root) {
    for (; node; node = node->Parent().Get())
        if (node == &root)
            return true;
    return false;
}

std::string NameOf(const Node* node) {
    return node ? node->Name() : "nothing";
}

struct Banner {
    const char* name;
    /// Shows it, and returns its root.
    std::function<Handle<Node>(MatchPanels&)> show;
};

// The taps are made in the order listed, since the first button opens the menu that holds the
// second.
struct Dialog {
    const char* name;
    /// The buttons of the menu that open it, and the root of what opens.
    std::vector<const char*> taps;
    const char* root;
    /// Null for one that stays open.
    const char* close;
};

class DrawOrder : public MatchFixture, public testing::WithParamInterface<const char*> {
protected:
    DrawOrder() : MatchFixture(GetParam()) { StartGame(Breaker::Player); }

    // The cast to a reference throws if the current listener is of another type, instead of
    // handing on a null.
    static MatchPanels& Panels() { return dynamic_cast<MatchPanels&>(*MatchListener::Instance); }
    void Keep(std::string_view name) { KeepPicture(fmt::format("order_{}_{}", GetParam(), name)); }

    static const std::vector<Banner>& Banners() {
        // The list is built once and shared by all matches of the run. The functions capture
        // nothing and look up their nodes on each call, so no handle outlives its match.
        static const std::vector<Banner> banners{
            {"combo",
             [](MatchPanels& panels) {
                 panels.m_gameAniLayer->ShowAniCombo(2);
                 return Handle<Node>(World::Current().Find("AniCombo"));
             }},
            {"award",
             [](MatchPanels& panels) {
                 panels.m_gameAniLayer->ShowLevelUpAni(5000);
                 return Handle<Node>(World::Current().Find("AniGetAward"));
             }},
            {"tip",
             [](MatchPanels& panels) {
                 panels.m_gameAniLayer->ShowAniGameStart(true);
                 return Handle<Node>(World::Current().Find("AniGameStart"));
             }},
            {"relayed_spin",
             [](MatchPanels& panels) {
                 panels.m_ballSideLayer->SetSide(0.5f, 30);
                 panels.m_ballSideLayer->ShowSyncByNet();
                 return Handle<Node>(&panels.m_ballSideLayer->GetNode());
             }},
        };
        return banners;
    }

    /// Lets a banner come in, and gives the point at which it shows most: the middle of its largest graphic.
    Vector2 BringIn(const Banner& banner, Handle<Node>& root) {
        root = banner.show(Panels());
        RunSeconds(0.25);
        const Node* largest = nullptr;
        for (const Handle<Graphic>& graphic : root->GetComponentsInChildren<Graphic>()) {
            const Node& node = graphic->GetNode();
            const auto area = [](const Node& n) { return n.Size().x * n.Size().y; };
            // Size is local width times height, so 200 by 50 beats 90 by 90. Hidden and wholly
            // clear graphics are passed over, and the first one found wins a tie.
            if (node.IsActiveInHierarchy() && graphic->GetColor().a > 0 && (!largest || area(node) > area(*largest)))
                largest = &node;
        }
        return Finger::PointOf(largest ? *largest : *root);
    }
};

TEST_P(DrawOrder, EveryDialogLiesOverEveryBannerAndRelayedPanel) {
    // The dialog that stays open has to be last, or it would still be up while the others are
    // tested.
    const std::vector<Dialog> dialogs{
        {"settings", {"Btn_GameSet", "Btn_Set"}, "Set_Layer", "Set_Layer/content_node/btn_close"},
        {"rules", {"Btn_GameSet", "Btn_Rule"}, "Rule_Layer", "Rule_Layer/content_node/BtnClose"},
        {"leave", {"Btn_GameSet", "Btn_Back"}, "MsgBoxPanel", nullptr},
    };
    // First without a dialog: the banner must be topmost at its point, otherwise finding a dialog
    // there later would prove nothing about the order.
    for (const Banner& banner : Banners()) {
        Handle<Node> root;
        const Vector2 point = BringIn(banner, root);
        const Node* top = TopGraphicAt(point);
        EXPECT_TRUE(IsWithin(top, *root)) << banner.name << " shows by itself, not " << NameOf(top);
        root->SetActive(false);
    }
    for (const Dialog& dialog : dialogs) {
        for (const char* button : dialog.taps)
            Tap(button);
        RunSeconds(kDialogEntranceSeconds);
        const Node& opened = Shown(dialog.root);
        for (const Banner& banner : Banners()) {
            SCOPED_TRACE(fmt::format("{} over {}", dialog.name, banner.name));
            Handle<Node> root;
            const Vector2 point = BringIn(banner, root);
            Keep(fmt::format("{}_over_{}", dialog.name, banner.name));
            const Node* top = TopGraphicAt(point);
            EXPECT_TRUE(IsWithin(top, opened)) << NameOf(top) << " is drawn on top";
            // Touches must reach the dialog as well, not just its picture.
            EXPECT_TRUE(IsWithin(CanvasSystem::Get().HitAt(point).Get(), opened));
            root->SetActive(false);
        }
        if (dialog.close)
            Tap(dialog.close);
        RunFrames(2);
    }
}

TEST_P(DrawOrder, TheCueLiesUnderEveryControl) {
    std::vector<std::string> controls{"Power", "MiaoZhunQi_mask", "Btn_SetBallSide", "Btn_Chat", "Btn_GameSet"};
    // The last control depends on the game. The string_view makes the comparison one of text,
    // where two plain pointers would be compared by address.
    controls.emplace_back(GetParam() == std::string_view("eight-ball") ? "BasePoint/Coins" : "skor");
    Stick3D& stick = *Scene3D::Instance()->GetTable()->GetStick();
    const Camera& camera = *CameraController::Instance()->GetCurrentCamera();
    const TableMeasures& table = Table().Measures();
    for (const std::string& control : controls) {
        SCOPED_TRACE(control);
        const Vector2 point = Finger::PointOf(Shown(control));
        const Ray ray = camera.ScreenPointToRay(point);
        // Follows the ray to the height of the balls. From a height of 10, falling 0.5 per unit,
        // it reaches 1 after (1 - 10) / -0.5 = 18 units.
        const Vector3 over = ray.origin + ray.direction * ((table.BallHeight() - ray.origin.y) / ray.direction.y);
        // The cue ball as near to the control as the bed allows, and the cue from it across the control.
        const TablePoint cue{std::clamp(over.x, table.freeBed.minX, table.freeBed.maxX),
                             std::clamp(over.z, table.freeBed.minZ, table.freeBed.maxZ)};
        Lay(kCueBallId, cue);
        stick.ShowWaitPlayerShoot();
        // The aim runs from the point beneath the control to the cue ball, levelled to the ball's
        // height, so that the stick behind the ball trails back across the control.
        stick.SetAimDir(PositionOf(kCueBallId) - over.WithY(PositionOf(kCueBallId).y), false, false);
        RunFrames(2);
        // Keeps the part before a slash, so "BasePoint/Coins" becomes "BasePoint"; a name without
        // one is kept whole.
        Keep("cue_under_" + control.substr(0, control.find('/')));

        const std::vector<DrawnTriangle> withCue = DrawnAt(point);
        stick.GetNode().SetActive(false);
        const std::vector<DrawnTriangle> withoutCue = DrawnAt(point);
        stick.GetNode().SetActive(true);
        // Without this the last check could pass simply because the cue was nowhere near the
        // point.
        ASSERT_GT(withCue.size(), withoutCue.size()) << "the cue crosses the control";
        ASSERT_FALSE(withoutCue.empty());
        EXPECT_EQ(withCue.back(), withoutCue.back()) << "the control is drawn last, cue or no cue";
    }
}

// Each value serves both as the prefix of the accounts, which settles the game, and as part of the
// pictures' names.
INSTANTIATE_TEST_SUITE_P(, DrawOrder, testing::Values("eight-ball", "snooker"));

} // namespace
} // namespace billiards
