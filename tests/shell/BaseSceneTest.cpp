/*
 * Drives a scene through loading, focus changes and screen sizes and checks the order in which its
 * hooks run. The scene and its loaders write each call into one shared list, which TakeSteps
 * returns and empties, so every check covers only the steps since the previous one. The loaders
 * never finish by themselves: the tests report progress, completion and errors to the scene in
 * their place.
 */
#include "shell/scene/BaseScene.h"

#include "engine/ui/Canvas.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "shell/panels/BasePanel.h"
#include "tests/shell/ShellFixture.h"

namespace billiards {
namespace {

using namespace testing;

// Global because scenes and loaders both write to it. It outlives a single test, so the SceneBase
// constructor empties it.
std::vector<std::string> g_sceneSteps;

struct NotingLoader : Component, IAssetLoad {
    void StartLoad(std::shared_ptr<IAssetLoadMode>, Handle<IAssetLoadEvent>, int group, Handle<Node>) override {
        g_sceneSteps.push_back(fmt::format("load {}", group));
    }
    void ReLoad(std::shared_ptr<IAssetLoadMode>, Handle<IAssetLoadEvent>, int, Handle<Node>) override {}
};

struct NotingScene : BaseScene {
    using BaseScene::m_lisComponents;

    static void Note(std::string step) { g_sceneSteps.push_back(std::move(step)); }

    std::optional<SceneInitInfo> GetSceneInitInfo() override {
        Note("describe");
        SceneInitInfo info{
            .m_bLoadAsset = true, .m_bInitUIAsset = true, .m_sUIAssetRootName = "Hud", .m_iUIAssetType = 2};
        // The groups are deliberately not in numeric order: loading has to follow the list, 99
        // before 2.
        for (const int group : {99, 2})
            info.m_lisResourceDataInfos.push_back({nullptr, GetNode().AddComponent<NotingLoader>(), nullptr, group});
        info.dispatcherInfo.m_type = DispathcerType::SINGLE;
        return info;
    }
    void InitInfo() override { Note("info"); }
    void InitBefore() override { Note("before"); }
    void CallBackCheckOrientationOK() override { Note("turned"); }
    void CallBackLoadingBefor() override { Note("entry"); }
    void CallBackLoadingProcess(int stage, float done) override { Note(fmt::format("stage {} at {}", stage, done)); }
    void CallBaclLoadingError(const std::string& error, int stage) override {
        Note(fmt::format("{} {}", stage, error));
    }
    // The count shows that the panels under the UI asset were collected before the mediators are
    // set up.
    void InitMediator() override { Note(fmt::format("mediators, {} panel", m_lisComponents.size())); }
    void InitCommand() override { Note("commands"); }
    void InitOtherMsgForwardCenter() override { Note(m_defaultMsgDispatch ? "dispatch" : "no dispatch"); }
    void InitFinal() override { Note("final"); }
    void CallBackEnterBackGround() override { Note("away"); }
    void CallBackEnterForeGround() override { Note("back"); }
    void Destory() override { Note("destroyed"); }
};

class SceneBase : public ShellFixture {
protected:
    SceneBase() {
        EnterScene("Game");
        TakeSteps();
    }
    static std::vector<std::string> TakeSteps() { return std::exchange(g_sceneSteps, {}); }
    // Drops the opening steps, so that a test sees only what it causes itself.
    Handle<NotingScene> StartLoading() {
        auto scene = Spawn<NotingScene>();
        RunFrames(2);
        TakeSteps();
        return scene;
    }
};

TEST_F(SceneBase, RunsTheFixedOrder) {
    const Handle<Node> stage = Node::Create("Stage");
    // The asset sits two levels below the stage and starts inactive. Once loaded it must be active
    // and a direct child of the stage, with the holder left out.
    const Handle<Node> hud = Node::Create("Hud", Node::Create("Holder", stage));
    hud->AddComponent<BasePanel>();
    hud->SetActive(false);
    AssetUtil::SetAsset(2, "Hud", hud);
    // An upright screen holds the scene back after it has described itself; nothing loads until
    // the screen is turned below.
    Screen::SetSize({720, 1280});

    const auto scene = Spawn<NotingScene>();
    RunSeconds(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("info", "before", "describe"));
    Screen::SetSize({1280, 720});
    RunSeconds(1);
    // Item 1 of 4, counted from 0, is half done: (1 + 0.5) / 4 = 0.375.
    scene->SetCurrentProcess(4, 1, 4, 0.5f);
    // The first call completes group 99 and starts group 2, the second completes group 2 and
    // brings the total to 1.
    scene->LoadAssetFinal();
    scene->LoadAssetFinal();
    RunSeconds(0.05);
    EXPECT_THAT(TakeSteps(),
                ElementsAre("turned", "entry", "load 99", "stage 4 at 0.375", "entry", "load 2", "stage 5 at 1"));
    RunSeconds(0.1);
    EXPECT_THAT(TakeSteps(), ElementsAre("mediators, 1 panel", "commands", "dispatch", "final"));
    EXPECT_TRUE(hud->IsActive() && hud->Parent() == stage);

    scene->DestroyNow();
    EXPECT_THAT(TakeSteps(), ElementsAre("destroyed"));
    // The UI asset goes with the scene, although it hangs under the stage.
    EXPECT_FALSE(hud);
}

TEST_F(SceneBase, OnlyTheSameReportAfterTheTimeOutIsAStall) {
    const auto scene = StartLoading();
    scene->SetLoadingStackTimeOut(1);
    // Also empties the list and returns its last step, so it needs every report to note at least
    // one.
    const auto reportAfter = [&](double seconds, float progress) {
        Clock::Advance(seconds);
        scene->SetCurrentProcess(2, 0, 1, progress);
        return TakeSteps().back();
    };
    reportAfter(0, 0.25f);
    EXPECT_EQ(reportAfter(9, 0.5f), "stage 2 at 0.5");
    // A time-out of 1 was asked for, yet the same report passes after 2.9 seconds. The wait counts
    // from the first report of that progress, so 0.2 seconds more, 3.1 in all, make it a stall.
    EXPECT_EQ(reportAfter(2.9, 0.5f), "stage 2 at 0.5");
    EXPECT_EQ(reportAfter(0.2, 0.5f), "2 Loading Unknown Error![0:2:0/1:0.50]");
    scene->LoadAssetFinal();
    // Completing an entry starts the wait afresh, so the same numbers after 9 seconds are no
    // stall.
    EXPECT_EQ(reportAfter(9, 0.5f), "stage 2 at 0.5");
    scene->LoadAssetError("broken");
    EXPECT_THAT(TakeSteps(), ElementsAre("-1 broken"));
}

TEST_F(SceneBase, AReturnAfterAQuarterOfAnHourIsNotReported) {
    StartLoading();
    // The limit is 900 seconds: 899.5 still brings a return, 901 does not. Losing the focus twice
    // in a row counts as going away once.
    for (const double absence : {899.5, 901.0}) {
        world.SetFocus(false);
        world.SetFocus(false);
        Clock::Advance(absence);
        world.SetFocus(true);
    }
    EXPECT_THAT(TakeSteps(), ElementsAre("away", "back", "away"));
}

TEST_F(SceneBase, TheCanvasAndTheMaskFollowTheScreen) {
    struct Case {
        PixelSize screen;
        Vector2 canvas;
        std::vector<std::string> bars;
    };
    // The layout is 1280 by 720, or the same turned upright. From twice as long as high the short
    // side is kept, otherwise the long one, except that 2340 by 1080 already keeps 720 and becomes
    // 1560 wide. Bars begin where the safe area ends, at 1560 / 2 = 780 or 720 / 2 = 360.
    const Case cases[] = {
        {{1920, 1080}, {1280, 720}, {}},
        {{2340, 1080}, {1560, 720}, {}},
        {{2400, 1080}, {1600, 720}, {"bgBorder_left -2380..-780, -360..360", "bgBorder_right 780..2380, -360..360"}},
        {{2048, 1536}, {1280, 960}, {"bgBorder_top -640..640, 360..1320", "bgBorder_bottom -640..640, -1320..-360"}},
        {{1080, 2400}, {720, 1600}, {"bgBorder_top -360..360, 780..2380", "bgBorder_bottom -360..360, -2380..-780"}},
        {{1536, 2048}, {960, 1280}, {"bgBorder_left -1320..-360, -640..640", "bgBorder_right 360..1320, -640..640"}},
        // Less than twice as long as high, so the width is kept.
        {{1900, 1000}, {1280, 673.68f}, {}},
    };
    // The cases share one canvas, so bars left from the case before would show up in the
    // comparison.
    for (const auto& [screen, canvas, bars] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        Screen::SetSize(screen);
        BaseScene::AdaptUI_Default();
        BaseScene::AddBlackMask_OutSafeArea(1560);
        RunFrames(2);
        EXPECT_NEAR(Shown("UI Canvas").Size().x, canvas.x, 0.1);
        EXPECT_NEAR(Shown("UI Canvas").Size().y, canvas.y, 0.1);
        std::vector<std::string> shown;
        for (const Handle<Node>& bar : Shown("UI Canvas/10000_mask").Children()) {
            const Vector3 at = bar->LocalPosition();
            // The position is that of the pivot, so the part of the size before it is taken off to
            // reach the low corner.
            const Vector2 low = Vector2{at.x, at.y} - Scale(bar->Size(), bar->Pivot());
            const Vector2 high = low + bar->Size();
            shown.push_back(
                fmt::format("{} {:.0f}..{:.0f}, {:.0f}..{:.0f}", bar->Name(), low.x, high.x, low.y, high.y));
        }
        EXPECT_EQ(shown, bars);
    }
    EXPECT_EQ(Shown("10000_mask").GetComponent<Canvas>()->GetSortingOrder(), 10000);

    // A window that is dragged upright still shows the whole of a landscape scene.
    Screen::SetSize({640, 800});
    // The scene is not adapted again here, so the landscape width of 1280 stays and the height
    // becomes 1280 * 800 / 640 = 1600.
    RunFrames(2);
    EXPECT_NEAR(Shown("UI Canvas").Size().x, 1280, 0.1);
    EXPECT_NEAR(Shown("bgBorder_top").Size().y, 1600, 0.1);
}

} // namespace
} // namespace billiards
