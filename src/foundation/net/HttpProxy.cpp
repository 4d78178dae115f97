#include "foundation/net/HttpProxy.h"

#include "engine/core/Log.h"
#include "foundation/Engine.h"

namespace billiards {

void HttpProxy::SetConnectInfo(const std::string& ip, int iPort) {
    m_aimIp = ip;
    m_aimPort = iPort;
}

Bytes HttpProxy::SendConnectInfo() const {
    const std::string request = fmt::format("CONNECT {}:{} HTTP/1.1\r\n\r\n", m_aimIp, m_aimPort);
    Log::Info("HttpProxy aimResult:{}", request);
    return CopyBytes(AsBytes(request));
}

TunnelStatus HttpProxy::JudgeConnectInfoSuccess(ByteView data) {
    const std::string reply = SanitizeUtf8(data);
    Log::Info("HttpProxy receiveStr:{}", reply);
    if (m_bSuccess)
        return TunnelStatus::Established;
    m_bSuccess = reply.find("HTTP/1.0 200 Connection established") != std::string::npos;
    return m_bSuccess ? TunnelStatus::JustEstablished : TunnelStatus::None;
}

TunnelStatus HttpProxy::GetConnectStatus() const {
    return m_bSuccess ? TunnelStatus::Established : TunnelStatus::None;
}

} // namespace billiards
