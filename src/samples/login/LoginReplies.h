#pragma once

#include "foundation/wire/Bytes.h"
#include "foundation/wire/LobbyReplies.h"
#include "shell/data/ServerConfig.h"

namespace billiards::samples {

/// Copies the lobby service's game configuration, and spreads its lists of numbers over their fields.
void StoreGameConfig(const GameConfResDef& reply, ServerConfig& config);

/// Values of CheckVersionUpdate::iUpdateLev.
struct UpdateLevel {
    static constexpr int kNone = 0;
    static constexpr int kOffered = 1;
    static constexpr int kForced = 2;
};

/// Takes a version reply and settles the update level for a client of that folded version.
/// Throws WireError, and changes nothing, when the reply is shorter than it says.
void StoreVersionCheck(ByteView reply, int clientVersion, CheckVersionUpdate& update);
#include "foundation/wire/Bytes.h"

} // namespace billiards::samples
