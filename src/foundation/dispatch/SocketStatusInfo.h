#pragma once

#include "foundation/dispatch/MsgContent.h"

namespace billiards {

/// The keys of the transports' status events.
struct SocketStatus {
    /// Ready to send. Carries the address as a text.
    static constexpr const char* kLinkSuccess = "socketLinkSuccess";
    /// The connection failed or a request was given up. Carries a SocketDetailInfo.
    static constexpr const char* kNotLink = "socketNotLink";
    /// The client closed the connection. Carries a SocketDetailInfo.
    static constexpr const char* kClose = "socketClose";
    /// A request got an unusable reply. Carries a SocketDetailInfo.
    static constexpr const char* kError = "socketError";
    /// A proxy is being tried. Carries its "ip:port".
    static constexpr const char* kProxy = "socketProxy";
    /// That proxy could not be reached. Carries its "ip:port".
    static constexpr const char* kProxyNotLink = "socketProxyNotLink";
    /// A server is being tried directly. Carries its "ip:port".
    static constexpr const char* kNormal = "socketNormal";
};

/// The content of a failure event.
struct SocketDetailInfo {
    std::string errorContent;
    /// The type of the lobby request concerned.
    int reqType = 0;
    std::string reqHttpStatus;
};

/// One status event on its way from a transport to the receivers.
struct SocketStatusInfo {
    std::string m_strMsgType;
    MsgContent m_content;
};

} // namespace billiards
