/*
 * Walks one launched client by touch from the loading screen through the lobby and its panels to
 * the exit, and checks the labels of each screen it names. Visit taps a button, lets the scene
 * settle and passes on to Inspect, which reads the texts in the shared world and keeps a picture.
 * The steps share one launch, so each tap relies on the screen that the step before it left
 * behind. Two languages and three window sizes give six runs.
 */
#include "lobby/kit/BLD_AniGetAward.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"
#include "shell/scene/UIRoot.h"
#include "tests/lobby/LobbyFixture.h"

namespace billiards {
namespace {

/// The language type and the window.
using TourCase = std::tuple<int, PixelSize>;

class LobbyTour : public testing::WithParamInterface<TourCase>, public LobbyFixture {
protected:
    LobbyTour() : LobbyFixture(std::get<1>(GetParam())) {}

    /// No label may be empty, show its key or need more room than it has.
    void Inspect(std::string_view screen) {
        for (const Handle<Text>& text : world.FindComponents<Text>()) {
            SCOPED_TRACE(fmt::format("{}: {}", screen, text->GetNode().Path()));
            EXPECT_THAT(text->GetText(), testing::AllOf(testing::Ne(""), testing::Not(testing::HasSubstr("bld_"))));
            // A text may exceed its node by one unit on either axis: in a node 100 wide, 101
            // passes and 101.5 fails.
            EXPECT_LE(text->Layout().size.x, text->GetNode().Size().x + 1);
            EXPECT_LE(text->Layout().size.y, text->GetNode().Size().y + 1);
        }
        const auto [language, size] = GetParam();
        KeepPicture(fmt::format("{}-{}-{}", screen, language, size.width));
    }
    void Visit(std::string_view button, std::string_view screen) {
        TapAndSettle(button);
        Inspect(screen);
    }
};

TEST_P(LobbyTour, EveryScreenIsReachedByTouchAndItsWordsFit) {
    KinetUserLoginDataDef login = LoginOf("eight-ball-2");
    login.iLaguageType = std::get<0>(GetParam());
    LaunchFromMatch(login);
    // TextOf is asked only once the label is shown, and std::stof throws on a text that does not
    // begin with a number.
    ASSERT_TRUE(RunUntil([] { return IsShown("TextPercent") && std::stof(TextOf("TextPercent")) > 40; }));
    Inspect("loading");
    AwaitLobby();
    Visit("btn_9ball", "lobby");
    Visit("BtnHeadIcon", "profile");
    Tap("ImgBg/btn_close");

    Visit("BtnMenu", "menu");
    TapAndSettle("btn_set");
    Visit("Btn_Sound_bg", "settings");
    Tap("SetLayer/content_node/btn_close");
    TapAndSettle("BtnMenu");
    Visit("Menu_Layer/btn_rule", "rules");
    Tap("BtnClose");

    Visit("btn_snooker", "rooms");
    Visit("room_4/btn_room", "warning");
    Tap("BtnConfirm");
    TapAndSettle("RoomList/btn_rule");
    Drag("Snooker_Content", {0, 150});
    Inspect("snooker-rules");
    Tap("BtnClose");
    TapAndSettle("btn_back");

    const Handle<Node> banner =
        AssetUtil::GetNode(AssetGroup::kScene, "bld_prfb_reward")->Clone(UIRoot::Find("UI Canvas/60"));
    // Nothing is tapped to end the award: the next tap comes 3.1 seconds after ShowAni.
    banner->AddComponent<BLD_AniGetAward>()->ShowAni(BLD_AniGetAward::AwardType::GET_RELIEF, 10'000);
    RunSeconds(1);
    Inspect("award");
    RunSeconds(2.1);

    TapAndSettle("BtnMenu");
    Visit("btn_exit", "exit");
    Tap("BtnConfirm");
    EXPECT_EQ(RunUntilQuit(1).iUserID, login.iUserID);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, LobbyTour,
                         testing::Combine(testing::Values(0, 1),
                                          testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720},
                                                          PixelSize{1024, 768})));

} // namespace
} // namespace billiards
