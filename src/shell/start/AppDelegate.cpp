/*
 * Turns the host's login record into a running game scene. OnCreate either uses a user that is
 * already known or waits for the host, with CheckStartData as the time limit. CallBackKinetMessage
 * then reads the record, fills its gaps and applies it to screen, agent and folders;
 * SetKinetUserLoginData publishes it, and SetEnterGameScene adds the scene to this node. When the
 * host stays silent, the login is too old or no scene can be made, the client quits through
 * AppBackCocosManager.
 */
#include "shell/start/AppDelegate.h"

#include "engine/core/Clock.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/SceneAsset.h"
#include "engine/packs/TextAsset.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "foundation/util/Tools.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/host/PlatformAPI.h"
#include "shell/start/LoginLog.h"
#include "shell/start/PreLoadingScene.h"

#include <algorithm>

namespace billiards {
namespace {

// The host calls the method by this name, so Describe and SetCallBack must use the same one.
constexpr const char* kHostCallback = "CallBackKinetMessage";
constexpr const char* kStartGuard = "CheckStartData";
constexpr float kHostWaitSeconds = 5;
/// A login that is older than this is no longer trusted.
constexpr double kStaleStartSeconds = 900;

void FillGapsFromConfiguration(KinetUserLoginDataDef& login) {
    const DebugInfo& debug = ServerProfiles::m_pDebugInfo;
    // ID and token are replaced together, since a token belongs to its user. Likewise a record
    // without a first server address takes both addresses and both ports from the configuration,
    // even if it brought a port.
    if (login.iUserID <= 0) {
        login.iUserID = debug.m_iDebugUserID;
        login.szUserToken = debug.m_strDebugUserToken;
    }
    if (login.iServerIP == 0) {
        login.iServerIP = debug.m_iDebugServerIP;
        login.iServerPort = debug.m_iDebugServerPort;
        login.iServerIP2 = debug.m_iDebugServerIP2;
        login.iServerPort2 = debug.m_iDebugServerPort2;
    }
    if (login.iGameID <= 0)
        login.iGameID = AgentProfiles::GetLobbyGameID();
}

void TurnToLandscape(const KinetUserLoginDataDef& login) {
    Log::Info("iOrientationType = {}", login.iOrientationType);
    PlatformAPI::Host().TurnScreen(login.iOrientationType <= 0 ? ScreenTurn::LandscapeLeft
                                                               : ScreenTurn::LandscapeRight);
}

// Only an ID above 0 or a section that is not empty replaces the loaded value, so the agent
// profile has to be loaded first, as OnCreate does.
void OverrideAgent(const KinetUserLoginDataDef& login) {
    if (login.iAgentID > 0)
        AgentProfiles::m_pAgentInfo.m_iAgentID = login.iAgentID;
    if (!login.szUseSection.empty())
        AgentProfiles::m_pAgentInfo.m_strUseSection = login.szUseSection;
}

void AdoptHostFolders(KinetUserLoginDataDef& login) {
    // Writes into the record itself, so later readers of it also see the replaced folders.
    for (std::string* folder : {&login.szCocosWritablePath, &login.szCocosSDCardPath, &login.szAssetsPath}) {
        if (folder->empty())
            *folder = Paths::PersistentData() + "/";
    }
    Tools::SetSDResPath(login.szCocosSDCardPath);
    Tools::SetCacheResPath(login.szCocosWritablePath);
}

} // namespace

// A reference to the global record: assigning to it changes what all users of GlobeData see.
KinetUserLoginDataDef& AppDelegate::m_userLoginData = GlobeData::GetInstance().m_pKinetUserLoginData;

void AppDelegate::LoadStartUpScene() {
    World::Current().AddScene(kSceneName, BuiltIn::Resolver().Require<SceneAsset>("Scenes/StartUp")->Builder());
    World::Current().LoadScene(kSceneName);
}

void AppDelegate::Describe(Fields& fields) {
    fields.AddMethod(kHostCallback, [this](const std::string& text) { CallBackKinetMessage(text); });
}

void AppDelegate::OnCreate() {
    // Taken first, because HasWaitedTooLong measures the age of the login from here.
    m_fStartedTime = Clock::RealTime();
    // Hooked in before the configurations are loaded, so that an exception logged by that work
    // already ends in the error message.
    m_logHook = Log::AddHook([this](const LogEntry& entry) { Application_logMessageReceived(entry); });
    AgentProfiles::LoadResourceConfig();
    ServerProfiles::LoadResourceConfig();
    if (m_userLoginData.iUserID > 0) {
        // An empty text means that the record in GlobeData is used as it is.
        CallBackKinetMessage({});
        return;
    }
    PlatformAPI::SetCallBack(GetNode().Name(), kHostCallback);
    StartRoutine(CheckStartData(), kStartGuard);
}

Routine AppDelegate::CheckStartData() {
    co_await Wait::Seconds(kHostWaitSeconds);
    // A record that came after this would start a game in a client that has quit.
    PlatformAPI::SetCallBack("", "");
    // After the usual five seconds this is false and the error is shown; it is true only when more
    // than 900 real seconds have gone by.
    if (HasWaitedTooLong())
        AppBackCocosManager::QuitGame_ToLogin();
    else
        AppBackCocosManager::QuitGame_ErrMsgOnly("Unknown Error\n[Err A1]");
}

bool AppDelegate::HasWaitedTooLong() const {
    return Clock::RealTime() - m_fStartedTime > kStaleStartSeconds;
}

void AppDelegate::CallBackKinetMessage(const std::string& strResult) {
    // The guard must stop first, or it would quit the client five seconds into the wait although
    // the record has come.
    StopRoutines(kStartGuard);
    PlatformAPI::SetCallBack("", "");
    Log::Info("CallBackKinetEvent res: {}", WithoutUserToken(strResult));
    try {
        // When reading throws, nothing has been assigned yet. The earlier record stays, and the
        // start goes on with its gaps filled from the configuration.
        if (!strResult.empty())
            m_userLoginData = KinetUserLoginDataDef::FromJson(strResult);
    } catch (const HostRecordError& error) {
        Log::Error("The login record of {} bytes cannot be read: {}", strResult.size(), error.what());
    }

    FillGapsFromConfiguration(m_userLoginData);
    TurnToLandscape(m_userLoginData);
    OverrideAgent(m_userLoginData);
    AdoptHostFolders(m_userLoginData);
    if (HasWaitedTooLong())
        AppBackCocosManager::QuitGame_ToLogin();
    else
        SetKinetUserLoginData();
}

void AppDelegate::SetKinetUserLoginData() {
    // Set before the rest, so that an exception reported during the start carries the right game
    // ID.
    m_iEnterGameID = m_userLoginData.iGameID;
    GlobeData& data = GlobeData::GetInstance();
    data.SetEnterServerInfo(m_userLoginData);
    data.SetServerConfig(m_userLoginData);
    data.AddProxyInfo(m_userLoginData);
    FollowTestMode();
    if (AgentProfiles::IsTest())
        LogLoginRecord(m_userLoginData);
    SetEnterGameScene(data.m_pEnterServerInfo.iGameID);
}

// Makes the node match the test mode: a console is removed outside it, and one is added and shown
// inside it if there is none. A build without the class changes nothing.
void AppDelegate::FollowTestMode() {
    // The console belongs to the developer tools, so it is known here only by name.
    const ComponentClass* consoleClass = Registry::Global().FindComponent("DebugConsole");
    if (!consoleClass)
        return;
    const auto& components = GetNode().ComponentList();
    const auto console =
        std::ranges::find_if(components, [&](const auto& component) { return &component->GetClass() == consoleClass; });
    if (console != components.end()) {
        if (!AgentProfiles::IsTest())
            (*console)->Destroy();
    } else if (AgentProfiles::IsTest()) {
        if (bool* isShown = Fields(GetNode().AddComponent(*consoleClass)).FindValue<bool>("IsShowOnScreen"))
            *isShown = true;
    }
}

// A stand-alone configuration goes to PreLoadingScene, and any other must name a scene class. An
// unknown game ID and a class that cannot be added end in the same error.
void AppDelegate::SetEnterGameScene(int iGameID) {
    auto entry = GameConfig::Find(BuiltIn::Resolver().Require<TextAsset>("GameConfig")->Text(), iGameID);
    if (auto* alone = entry ? std::get_if<AloneSceneConf>(&*entry) : nullptr) {
        // The zip name has to be emptied before the configuration is moved into the scene.
        if (Preferences::GetInt("down_zip_exception") == 1)
            alone->zipFile.clear();
        GetNode().AddComponent<PreLoadingScene>()->SetSceneConf(std::move(*alone));
    } else if (!entry || !AddSceneClass(std::get<SceneClassConf>(*entry).className)) {
        Log::Error("nothing to do when enter game of {}", iGameID);
        AppBackCocosManager::QuitGame_ErrMsgOnly("No game scene to load\n[Err A3]");
    }
}

bool AppDelegate::AddSceneClass(const std::string& className) {
    const ComponentClass* type = Registry::Global().FindComponent(className);
    // A trial object, dropped at once, shows whether the class derives from BaseScene. This way a
    // component of another kind never gets onto the node.
    if (!type || !dynamic_cast<BaseScene*>(type->create().get())) {
        Log::Error("There is no scene class {}", className);
        return false;
    }
    GetNode().AddComponent(*type);
    return true;
}

void AppDelegate::Application_logMessageReceived(const LogEntry& entry) const {
    // Other log entries must pass, or each logged error would quit the client.
    if (entry.type != LogType::Exception)
        return;
    AppBackCocosManager::QuitGame_ErrMsgOnly(
        "Something wrong happened\nCheck the error detail!\n[Err A4]",
        fmt::format("[{0}]{1}", m_iEnterGameID, entry.message + "\n" + entry.stackTrace));
}

} // namespace billiards
