#pragma once

#include "foundation/wire/Packers.h"

#include <functional>

namespace billiards {

/// Who sends a lobby request: the device, the agent and the player of the active scene.
struct RequestIdentity {
    std::string mac;
    int platform = 0;
    int agentId = 0;
    std::string version;
    int userId = 0;
    std::string userToken;
    int languageType = 0;
};

/// Fills the LBMsgHeadDef at the front of a lobby request, all but its signature.
class HttpLogicDataPack final : public ILogicDataPack {
public:
    /// Plugged in by the application, and asked at every request so that a new login takes effect at once.
    static inline std::function<RequestIdentity()> GetIdentity;

    void Pack(Bytes& pData, int iMsgType) const override;
    /// Replies carry no type.
    int UnPack(ByteView) const override { return 0; }
    std::shared_ptr<ILogicDataPack> Fresh() const override;
};

} // namespace billiards
