#pragma once

#include <cstdint>
#include <string>

namespace billiards {

/// An HTTP CONNECT proxy for the game-server connection.
struct ProxyInfo {
    std::string szProxyIp;
    /// The same address, with its first dotted number in the lowest byte.
    std::int32_t iProxyIp = 0;
    std::int32_t iProxyPort = 0;
    /// A mark for the keeper of the list; the transport ignores it.
    std::int32_t iState = 0;
};

} // namespace billiards
