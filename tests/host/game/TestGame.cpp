/*
 * Stands in for a real game, to take the host through a scene's whole life with little content.
 * InstallTestGame registers two scene components and overrides the configuration and the scene
 * that name them. TestGame copies the host's login record into the player and the global
 * parameters, and GetSceneInitInfo builds the loader, the command, the mediator and the
 * dispatcher's address from them. After that TestMediator leads the session to its end, and the
 * player record carries the result back to the host.
 */
#include "tests/host/game/TestGame.h"

#include "engine/core/Log.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/SceneAsset.h"
#include "engine/scene/Registry.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "foundation/util/Tools.h"
#include "foundation/wire/XConvert.h"
#include "resources/packs/AssetBundleManifestLoad.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/net/BaseGameLogicCommand.h"
#include "shell/net/BaseGameLogicMediator.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/panels/MsgBoxPanel.h"
#include "shell/scene/BaseScene.h"
#include "shell/scene/UIRoot.h"
#include "shell/text/GlobeText.h"

namespace billiards {
namespace {

// Games 1009 and 37 name a component class, which must match a name that InstallTestGame
// registers. Game 2009 names a scene instead, and its name must match the key
// "Scenes/TestGameScene" that is overridden there.
constexpr const char* kGameConfig = R"(<configs>
  <game id="1009" alone_scene="false"><bs_SceneClassName value="TestGame"/></game>
  <game id="37" alone_scene="false"><bs_SceneClassName value="ThrowingGame"/></game>
  <game id="2009" alone_scene="true">
    <as_screen_dir value="0"/><as_SceneName value="TestGameScene"/><as_zip_file value=""/><as_is_hold value="true"/>
    <as_xml_res_files value="A_Game_AB_Path"/><as_xml_res_sections value="a_game_comm"/>
  </game>
</configs>)";

// Authentication sends the room request, the answer to it arrives in HandleNetMsg, and that ends
// the game.
class TestMediator final : public BaseGameLogicMediator {
    void CallBackAuthenResOK() override { BaseHttpSendMsg::SendHttpRoomInfoReq(); }
    void QuitGameToLogin() override { AppBackCocosManager::QuitGame_ToLogin(); }
    // The player's values are copied into the record at the moment of quitting, so whatever the
    // host should see must be in GDUtil::myPlay() before this call.
    void QuitGame() override {
        KinetBackCocosDataDef record = AppBackCocosManager::CreateCommData();
        AppBackCocosManager::SyncBaseUserBackData(record, GDUtil::myPlay());
        AppBackCocosManager::QuitGameWithData(record);
    }
    // Every type but HANDLE_ALL_SERVER goes on to the base class.
    void HandleNetMsg(int type, ByteView message, const std::string& key) override {
        if (type != HttpMsgType::HANDLE_ALL_SERVER)
            return BaseGameLogicMediator::HandleNetMsg(type, message, key);
        // The message holds two records in a row, and the shared offset lets the second read begin
        // where the first one ended.
        std::size_t offset = 0;
        // The rooms are read only after a result of 0. With another result the gems keep their
        // value, and the game quits all the same.
        if (XConvert::ToObject<CommonRes>(message, offset).iResult == 0)
            GDUtil::myPlay()->iGemValue = XConvert::ToObject<RoomInfoRes>(message, offset).iRoomTypeNum;
        QuitGame();
    }
};

class TestGame final : public BaseScene {
    static void Step(const char* name) { Log::Info("TestGame: {}", name); }

    void InitInfo() override { Step("InitInfo"); }
    // GDUtil::init has to come first, because the lines after it write through myPlay() and
    // globalParams().
    void InitBefore() override {
        Step("InitBefore");
        const KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
        GDUtil::init();
        GDUtil::myPlay()->iUserID = login.iUserID;
        GDUtil::myPlay()->szUserToken = login.szUserToken;
        GDUtil::myPlay()->iMoney = login.liMoney;
        // One overload takes the game server's address and port, the other the two HTTP addresses.
        // GetSceneInitInfo reads the game server's address back from these parameters, so they
        // must be set by then.
        GDUtil::globalParams()->SetGameInfo(Tools::GetStrIP(login.iServerIP), login.iServerPort, "", 0);
        GDUtil::globalParams()->SetGameInfo(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak());
        GlobeText::ReadBaseText(login.iLaguageType);
        InitScreenOrientation(true, true, 1560);
    }
    std::optional<SceneInitInfo> GetSceneInitInfo() override {
        Step("GetSceneInitInfo");
        const auto mode = std::make_shared<PVN_AssetLoadXmlMode>();
        mode->Init("BLD_AB_Path_Lobby", {"billiards_lobby_loading_sound"});
        mode->SetLocalFreeMode(GlobeData::GetInstance().m_pKinetUserLoginData.szAssetsPath);
        // The loader is a component of this new node, and both are handed over together in the
        // resource entry below.
        const Handle<Node> holder = Node::Create("Holder");
        const FactoryGlobalParams& params = *GDUtil::globalParams();

        SceneInitInfo info{.m_bLoadAsset = true};
        info.m_lisResourceDataInfos.push_back(
            {mode, holder->AddComponent<AssetBundleManifestLoad>(), holder, AssetGroup::kScene});
        info.m_lisGameLogicCommand.push_back(GetNode().AddComponent<BaseGameLogicCommand>());
        info.m_lisGameLogicMediator.push_back(NewMediator<TestMediator>());
        info.dispatcherInfo = {
            .m_dispatcherKey = params.m_strMainKey, .m_strIp = params.m_strIP, .m_iPort = params.m_iMainPort};
        return info;
    }
    void CallBackLoadingBefor() override { Step("CallBackLoadingBefor"); }
    // Throws instead of logging a step, so a failed load cannot pass for a completed set-up.
    void CallBaclLoadingError(const std::string& error, int) override { throw std::runtime_error(error); }
    void InitAsset() override {
        Step("InitAsset");
        // The message box is installed only where a UI root exists.
        if (UIRoot::Find())
            MsgBoxPanel::Install();
    }
    void InitOtherMsgForwardCenter() override {
        Step("InitOtherMsgForwardCenter");
        // A second dispatcher beside the one described in GetSceneInitInfo, this one for the lobby
        // service. It shares the scene's mediators, so TestMediator also gets its answers, and
        // they are added before it starts.
        const auto lobby = GetNode().AddComponent<SimpleMsgDispatch>();
        lobby->Init(DispatcherInfo::ForLobbyService(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak()));
        lobby->AddMediator(m_lisMediators);
        lobby->StartAction(false);
    }
    void InitFinal() override { Step("InitFinal"); }
};

// Fails in its first own step, which gives the host a game that breaks during set-up.
class ThrowingGame final : public BaseScene {
    void InitBefore() override { throw std::runtime_error("the cloth is torn"); }
};

} // namespace

void InstallTestGame() {
    Registry::Global().Add<TestGame>("TestGame");
    Registry::Global().Add<ThrowingGame>("ThrowingGame");
    BuiltIn::OverrideText("GameConfig", kGameConfig);
    // The child's key "TestGame" is the name under which the component is registered above.
    const AssetRecord scene{"TestGameScene", "scene",
                            Data::Parse(R"({"children": [{"name": "Game", "TestGame": {}}]})")};
    BuiltIn::Override("Scenes/TestGameScene", SceneAsset::Decode(scene, BuiltIn::Resolver()));
}

} // namespace billiards
