/*
 * Starts a client in the current Application. Launch registers and resets the libraries, prepares
 * the data folder, applies the overrides, asks for the first scene, installs the packs and finally
 * queues the login on the DesktopHost. The resets come first because several of the later steps
 * write to static state. A missing folder, an unreadable login or an unknown scene ends in an
 * exception with a sentence for the user. The two Awaits functions belong to the running client,
 * which is slowed to real time while they hold.
 */
#include "standins/host/Launch.h"

#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackSet.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "foundation/http/VisitWorkers.h"
#include "foundation/util/Tools.h"
#include "lobby/kit/SceneConstants.h"
#include "lobby/scene/BLD_LogicMediator.h"
#include "resources/packs/PVN_AssetLoadXmlMode.h"
#include "shell/data/GameDefine.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/net/BaseGameLogicCommand.h"
#include "shell/start/AppDelegate.h"
#include "standins/host/DesktopHost.h"
#include "standins/host/Libraries.h"
#include "standins/host/PackInstaller.h"

#include <filesystem>

namespace billiards::host {
namespace {

void UseConfigFolder(const std::string& folder) {
    // Checked up front, so that a mistyped folder stops the start with a clear message.
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error(fmt::format("There is no configuration folder {}.", folder));
    BuiltIn::OverrideTextsFrom(folder);
}

std::string InstalledPacksFolder() {
    return fmt::format("{}/{}/", Paths::PersistentData(), PVN_AssetLoadXmlMode::kLocalDirectory);
}

/// The client joins file names straight onto these folders.
KinetUserLoginDataDef WithHostFolders(KinetUserLoginDataDef login) {
    const auto settle = [](std::string& folder, const std::string& fallback) {
        if (folder.empty())
            folder = fallback;
        // Comes after the fallback, so that this gets its slash too: an empty folder with the
        // fallback "/data" becomes "/data/", while "/data/" stays as it is.
        if (!folder.ends_with('/'))
            folder += '/';
    };
    settle(login.szCocosSDCardPath, Paths::PersistentData());
    settle(login.szCocosWritablePath, Paths::PersistentData());
    settle(login.szAssetsPath, InstalledPacksFolder());
    return login;
}

/// A host with no lobby of its own opens the billiards lobby as a scene of its own, with the packs that the bootstrap
/// would load, and lets the player choose there.
void OpenLobbyForTheBilliardsGames() {
    std::string games;
    for (const GameDefine::GameIdEnum game :
         {GameDefine::GameIdEnum::BilliardsSnooker, GameDefine::GameIdEnum::Billiards8BallGd,
          GameDefine::GameIdEnum::Billiards8BallFd}) {
        // The entries differ only in their id, so whichever of the three games the login names,
        // the same lobby scene opens.
        games += fmt::format(R"(<game id="{}" alone_scene="true"><as_screen_dir value="0"/>)"
                             R"(<as_SceneName value="{}"/><as_xml_res_files value="{}"/>)"
                             R"(<as_xml_res_sections value="{};{}"/><as_zip_file value=""/><as_is_hold value="true"/>)"
                             "</game>",
                             static_cast<int>(game), SceneConstants::LobbyScene, AssetConstants::BootstrapXML,
                             AssetConstants::BootstrapGameSceneTag, AssetConstants::BootstrapLoadingTag);
    }
    BuiltIn::OverrideText("GameConfig", "<configs>" + games + "</configs>");
    BLD_LogicMediator::s_bDirectEnterFromHost = false;
}

/// Left to itself, the client would put its storage folder beside the data folder.
void PrepareDataFolder() {
    // The slash is added because file names are joined straight onto these paths.
    Tools::SetSDResPath(Paths::PersistentData() + "/");
    Tools::SetCacheResPath(Paths::PersistentData() + "/");
    RemoveAbandonedWrites(Paths::PersistentData());
}

void LoadFirstScene(const std::string& name) {
    if (name.empty())
        AppDelegate::LoadStartUpScene();
    else if (World::Current().HasScene(name) || PackSet().OfferScene(name))
        World::Current().LoadScene(name);
    else
        throw std::runtime_error(fmt::format("There is no scene called {}.", name));
}

} // namespace

KinetUserLoginDataDef ReadLoginFile(const std::string& path) {
    const std::optional<Bytes> text = ReadFile(path);
    if (!text)
        throw std::runtime_error(fmt::format("The login file {} cannot be read.", path));
    try {
        return KinetUserLoginDataDef::FromJson(AsText(*text));
    } catch (const HostRecordError& error) {
        // Restated with the file's path, so that the user learns which file to mend.
        throw std::runtime_error(fmt::format("{} is not a login record: {}.", path, error.what()));
    }
}

bool AwaitsLobbyReply() {
    // Asking has an effect: each call also lets the workers join what has finished. A count above
    // zero is read as a request still on its way.
    return World::Current().Get<VisitWorkers>().JoinFinished() > 0;
}

bool AwaitsPeer() {
    return AwaitsLobbyReply() || BaseGameLogicCommand::IsAnyProbeUnanswered();
}

void Launch(const LaunchOptions& options) {
    RegisterLibraries();
    // Must come before the settings below: s_bDirectEnterFromHost and m_userLoginData are static,
    // and a reset after them could undo them.
    ResetLibraries();
    PrepareDataFolder();
    if (!options.configFolder.empty())
        UseConfigFolder(options.configFolder);
    if (options.openLobby)
        OpenLobbyForTheBilliardsGames();
    // The test login starts a game without the host's record, and that game must find the packs too.
    if (options.scene == AppBackCocosManager::kTestLoginScene)
        AppDelegate::m_userLoginData = WithHostFolders({});
    // An unknown name throws here, before any pack is copied.
    LoadFirstScene(options.scene);
    InstallPacks(BuiltIn::PackFolder(), InstalledPacksFolder());

    DesktopHost& host = DesktopHost::Get();
    // This only queues the login, so it can be sent before the client has set its callback. The
    // folders are filled in on the way, since a login file may leave them empty.
    if (options.login)
        host.Send(WithHostFolders(*options.login).ToJson());
}

} // namespace billiards::host
