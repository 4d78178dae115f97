#pragma once

#include "foundation/dispatch/QueuedDispatcher.h"
#include "foundation/net/CAsyncTcpClient.h"
#include "foundation/net/HttpProxy.h"
#include "foundation/wire/Packers.h"

#include <atomic>
#include <thread>

namespace billiards {

/// Carries game-server messages over one TCP connection, direct or through the first proxy that can be reached.
///
/// Connecting and sending block the caller. Each connection has a receiving thread, which is joined before the
/// socket, the packers or the handshake are replaced; so nothing of an old connection can reach a new one.
class SocketDispatcher final : public QueuedDispatcher {
public:
    /// Results of SendMsg.
    static constexpr int kNothingToSendOn = -1;
    static constexpr int kSendFailed = -3;
    static constexpr std::chrono::milliseconds kConnectTimeout{5000};
    /// A proxy's reply is a status line and a few headers, up to a blank line; a longer one is a refusal.
    static constexpr std::size_t kMostProxyReplyBytes = 8192;

    SocketDispatcher(std::string strKey, std::shared_ptr<IAesDec> aesDec, std::shared_ptr<IDataPack> dataPack,
                     std::shared_ptr<ILogicDataPack> logicDataBale,
                     std::chrono::milliseconds connectTimeout = kConnectTimeout);
    ~SocketDispatcher() override;

    /// Once a connection was made this only returns true, even after Close; ChangeConnect is the way to reconnect.
    bool Connect(const std::string& strHost, std::uint32_t iPort) override;
    bool Connect(const std::string&, const std::string&) override { return false; }
    void ChangeConnect(const std::string& strHost, std::uint32_t iPort, const std::string& strIntranetHost,
                       std::uint32_t iIntranetPort) override;
    using IDispatcher::SendMsg;
    int SendMsg(Bytes data, int iType) override;
    int SendMsg(const RecordList& objs, int iType) override;
    void Close() override;
    bool IsConnect() const override { return m_bConnect && !m_bAlreadyClose; }
    void SetProxyServerInfo(std::vector<ProxyInfo> vcProxyInfo, const std::string& aimIp, int aimPort) override;

    const std::string& GetKey() const { return m_strKey; }

private:
    /// Where an attempt or a connection goes. It changes only while no thread is receiving.
    struct Route {
        std::string host;
        std::uint32_t port = 0;
        bool viaProxy = false;
        std::string aimHost;
        int aimPort = 0;

        std::string Address() const;
        std::string AddressAndAim() const;
        const char* ProxyMode() const { return viaProxy ? "True" : "False"; }
    };

    // Both are reported by number.
    enum class ConnectFailure { NoConnection = 1, Error = 2 };
    enum class CloseCause { PeerClosed = 1, ReceiveFailed = 2, ListSendFailed = 3, SendFailed = 4 };

    bool WalkProxies();
    bool Attempt(std::size_t proxyIndex);
    std::optional<ConnectFailure> OpenSocket();
    void StartReceiving();
    int SendFrame(Bytes message, int iType, CloseCause causeOfFailure);
    void Disconnect();
    void FailureClose(CloseCause cause, std::string_view text);

    // These run on the receiving thread; false ends it.
    void ReceiveUntilClosed();
    bool OnReceived(ByteView bytes);
    /// Gathers the proxy's reply up to its blank line, then frames what follows it.
    bool OnProxyReply(ByteView bytes);
    bool RefuseProxy();
    bool OnFrameBytes(ByteView bytes);

    std::string m_strKey;
    std::shared_ptr<IAesDec> m_aesDec;
    std::shared_ptr<IDataPack> m_data;
    std::shared_ptr<ILogicDataPack> m_logicData;
    std::chrono::milliseconds m_connectTimeout;

    std::vector<ProxyInfo> m_vcProxyInfo;
    std::string m_proxyAimIp;
    int m_iProxyAimPort = 0;
    HttpProxy m_proxy;
    /// What the proxy has sent so far; only the receiving thread touches it.
    Bytes m_proxyReply;

    Route m_route;
    std::unique_ptr<CAsyncTcpClient> m_socket;
    std::thread m_receiver;
    /// A connection was made; closing it does not clear this.
    std::atomic<bool> m_bConnect = false;
    std::atomic<bool> m_bAlreadyClose = false;
};

} // namespace billiards
