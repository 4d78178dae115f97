#pragma once

#include "shell/host/HostRecords.h"

namespace billiards::host {

/// What the host starts the client with.
struct LaunchOptions {
    /// Without one, the host stays silent.
    std::optional<KinetUserLoginDataDef> login;
    /// Its text files take the place of the built-in ones of the same names; empty for none.
    std::string configFolder;
    /// Empty for start-up.
    std::string scene;
    /// The billiards games open the lobby, where the player chooses a room, in place of the game itself; a game that
    /// hands the player back to the host starts the client again at the lobby.
    bool openLobby = false;
};

/// Throws std::runtime_error with a sentence for the user.
KinetUserLoginDataDef ReadLoginFile(const std::string& path);

/// Whether a lobby request is on its way. Its time limit runs on the clock, so a client that runs faster than real time
/// should keep real time meanwhile, or a busy machine would not have the whole limit to answer.
bool AwaitsLobbyReply();
/// The same, or a game server's answer to a probe of the line: a client that runs faster than real time keeps real
/// time while either is awaited.
bool AwaitsPeer();

/// Starts a fresh client in the current Application and its persistent data folder: installs the packs, plugs in the
/// DesktopHost and asks for the first scene. Throws std::runtime_error with a sentence for the user.
void Launch(const LaunchOptions& options);

} // namespace billiards::host
