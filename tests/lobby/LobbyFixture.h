#pragma once

#include "engine/ui/Text.h"
#include "lobby/kit/SceneConstants.h"
#include "lobby/table/AG_GlobalParams.h"
#include "shell/data/GDUtil.h"
#include "tests/lobby/TestGame.h"
#include "tests/support/ClientFixture.h"

namespace billiards {

/// The whole client, with empty scenes in the place of the two matches.
class LobbyFixture : public ClientFixture {
public:
    explicit LobbyFixture(PixelSize size = Screen::kDefaultSize) : ClientFixture(size) { world.Get<EmptyMatches>(); }

    /// As a host that opens the lobby itself.
    void LaunchLobby(const KinetUserLoginDataDef& login) { LaunchAt(SceneConstants::LobbyScene, login); }

    /// Through a match that returns to the lobby at once, with `handOver`.
    void LaunchFromMatch(const KinetUserLoginDataDef& login) {
        world.AddScene("Match", [this] {
            GDUtil::init<TestPlayer, TestTable, AG_GlobalParams>();
            GDUtil::MyPlay<TestPlayer>()->handOver = handOver;
            world.LoadScene(SceneConstants::LobbyScene);
        });
        LaunchAt("Match", login);
    }
    /// The same, until the lobby has its rooms and takes touches.
    void OpenLobby(const KinetUserLoginDataDef& login) {
        LaunchFromMatch(login);
        AwaitLobby();
    }
    void AwaitLobby() {
        ASSERT_TRUE(RunUntilShown("MainUI"));
        ASSERT_TRUE(RunUntil([] { return !IsShown("MainUI/BtnDisTouch") && !IsShown("MsgBoxPanel/Tips"); }));
    }

    /// Lets the clip that follows run out.
    void TapAndSettle(std::string_view path) {
        Tap(path);
        RunSeconds(0.7);
    }
    static std::string TextOf(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }
    /// Empty while there is no dialog.
    static std::string DialogText() { return IsShown(kDialogText) ? TextOf(kDialogText) : ""; }

    static constexpr const char* kDialogText = "MsgBoxPanel/Msg/Root/Text";
    std::shared_ptr<BLD_BackLobbyData> handOver = std::make_shared<BLD_BackLobbyData>();

private:
    /// Every frame, because opening the pack of scenes brings the real ones back.
    struct EmptyMatches : Service {
        void OnFrameBegin() override {
            for (const char* scene : {SceneConstants::EightBallScene, SceneConstants::SnookerScene})
                World::Current().AddScene(scene, [] {});
        }
    };

    void LaunchAt(std::string_view scene, const KinetUserLoginDataDef& login) {
        Launch(login);
        BuiltIn::OverrideText("GameConfig", fmt::format(R"(<configs><game id="{}" alone_scene="true">
            <as_screen_dir value="0"/><as_SceneName value="{}"/><as_zip_file value=""/><as_is_hold value="true"/>
            <as_xml_res_files value="BLD_AB_Path_Bootstrap"/>
            <as_xml_res_sections value="billiards_game_scene;billiards_loading"/></game></configs>)",
                                                        login.iGameID, scene));
    }
};

} // namespace billiards
