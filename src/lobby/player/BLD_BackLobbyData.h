#pragma once

#include "shell/host/HostRecords.h"

#include <memory>

namespace billiards {

/// What a match hands back to the lobby, which empties each part as it acts on it.
struct BLD_BackLobbyData {
    /// What the host would have been told.
    std::optional<KinetBackCocosDataDef> data;
    /// An error report for the lobby service, and what goes with it.
    std::string strExceptionMsg;
    std::string strExInfo;
};

/// A scene's own player record that has something for the lobby.
class I_BLD_BackLobby {
public:
    virtual ~I_BLD_BackLobby() = default;
    /// May be null. The lobby shares the record; it makes no copy.
    virtual std::shared_ptr<BLD_BackLobbyData> GetBackLobbyData() const = 0;
};

} // namespace billiards
