#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

enum class TunnelStatus { None = 0, JustEstablished = 1, Established = 2 };

/// The handshake that turns a connection to a proxy into one to the server behind it.
class IProxy {
public:
    virtual ~IProxy() = default;
    virtual void Init() = 0;
    virtual void SetConnectInfo(const std::string& ip, int iPort) = 0;
    /// The bytes to send to the proxy.
    virtual Bytes SendConnectInfo() const = 0;
    virtual TunnelStatus JudgeConnectInfoSuccess(ByteView data) = 0;
    virtual TunnelStatus GetConnectStatus() const = 0;
};

/// The HTTP CONNECT handshake. Only a proxy that answers as HTTP/1.0 passes.
class HttpProxy final : public IProxy {
public:
    void Init() override { m_bSuccess = false; }
    void SetConnectInfo(const std::string& ip, int iPort) override;
    Bytes SendConnectInfo() const override;
    TunnelStatus JudgeConnectInfoSuccess(ByteView data) override;
    TunnelStatus GetConnectStatus() const override;

private:
    std::string m_aimIp;
    int m_aimPort = 0;
    bool m_bSuccess = false;
};

} // namespace billiards
