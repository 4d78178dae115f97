#include "foundation/net/SocketDispatcher.h"

#include "engine/core/Log.h"
#include "foundation/Engine.h"
#include "foundation/util/Tools.h"

namespace billiards {
namespace {

constexpr std::size_t kReceiveBufferSize = 4096;
constexpr std::string_view kEndOfProxyReply = "\r\n\r\n";
constexpr std::uint32_t kMaxPort = 65535;

} // namespace

std::string SocketDispatcher::Route::Address() const {
    return fmt::format("{}:{}", host, port);
}

std::string SocketDispatcher::Route::AddressAndAim() const {
    return fmt::format("{},intranetIp {}:{}", Address(), aimHost, aimPort);
}

SocketDispatcher::SocketDispatcher(std::string strKey, std::shared_ptr<IAesDec> aesDec,
                                   std::shared_ptr<IDataPack> dataPack, std::shared_ptr<ILogicDataPack> logicDataBale,
                                   std::chrono::milliseconds connectTimeout)
    : m_strKey(std::move(strKey)), m_aesDec(std::move(aesDec)), m_data(std::move(dataPack)),
      m_logicData(std::move(logicDataBale)), m_connectTimeout(connectTimeout) {}

SocketDispatcher::~SocketDispatcher() {
    Disconnect();
}

void SocketDispatcher::SetProxyServerInfo(std::vector<ProxyInfo> vcProxyInfo, const std::string& aimIp, int aimPort) {
    m_vcProxyInfo = std::move(vcProxyInfo);
    m_proxyAimIp = aimIp;
    m_iProxyAimPort = aimPort;
    if (!m_vcProxyInfo.empty())
        Log::Info("SocketDispatcher SetProxy Count={}", m_vcProxyInfo.size());
    Log::Info("SocketDispatcher SetIntranetIP={}:{}", aimIp, aimPort);
}

bool SocketDispatcher::Connect(const std::string& strHost, std::uint32_t iPort) {
    if (m_bConnect)
        return true;
    const bool aimAtServer = m_proxyAimIp.empty();
    m_route = {.host = strHost,
               .port = iPort,
               .aimHost = aimAtServer ? strHost : m_proxyAimIp,
               .aimPort = aimAtServer ? static_cast<int>(iPort) : m_iProxyAimPort};
    if (Attempt(0) || WalkProxies())
        return true;
    Raise(SocketStatus::kNotLink, SocketDetailInfo{fmt::format("SocketDispatcher Proxy={},connect fail,{}",
                                                               m_route.ProxyMode(), m_route.AddressAndAim())});
    return false;
}

void SocketDispatcher::ChangeConnect(const std::string& strHost, std::uint32_t iPort,
                                     const std::string& strIntranetHost, std::uint32_t iIntranetPort) {
    if (m_bConnect) {
        Disconnect();
        m_bConnect = false;
        CleanAllMsg();
    }
    m_aesDec = m_aesDec->Fresh();
    m_data = m_data->Fresh();
    m_logicData = m_logicData->Fresh();
    SetProxyServerInfo(m_vcProxyInfo, strIntranetHost, static_cast<int>(iIntranetPort));
    Raise(SocketStatus::kNormal, fmt::format("{}:{}", strHost, iPort));
    Connect(strHost, iPort);
}

bool SocketDispatcher::WalkProxies() {
    for (std::size_t index = 0; index < m_vcProxyInfo.size(); ++index) {
        m_route.host = m_vcProxyInfo[index].szProxyIp;
        m_route.port = static_cast<std::uint32_t>(m_vcProxyInfo[index].iProxyPort);
        m_route.viaProxy = true;
        Log::Info("SocketDispatcher Connect index={} Proxp ip（Count={}）{}", index + 1, m_vcProxyInfo.size(),
                  m_route.Address());
        Raise(SocketStatus::kProxy, m_route.Address());
        m_proxy.Init();
        m_proxy.SetConnectInfo(m_route.aimHost, m_route.aimPort);
        m_proxyReply.clear();
        if (Attempt(index))
            return true;
        Raise(SocketStatus::kProxyNotLink, m_route.Address());
    }
    return false;
}

bool SocketDispatcher::Attempt(std::size_t proxyIndex) {
    Log::Info("SocketDispatcher Connect {}", m_route.Address());
    if (const auto failure = OpenSocket()) {
        m_socket.reset();
        Log::Info("SocketDispatcher Connect Error from={},m_bProxy={},index_CurUsedProxpIp={}",
                  static_cast<int>(*failure), m_route.ProxyMode(), proxyIndex);
        return false;
    }
    StartReceiving();
    return true;
}

std::optional<SocketDispatcher::ConnectFailure> SocketDispatcher::OpenSocket() {
    if (m_route.port > kMaxPort) {
        Log::Error("SocketDispatcher m_iPort > 65535");
        return ConnectFailure::Error;
    }
    HostAddress address;
    try {
        address = AddressHook::Ask(AddressHook::GetIpAddrInfo, m_route.host);
        m_socket = std::make_unique<CAsyncTcpClient>();
    } catch (const std::exception& error) {
        Log::Warning("SocketDispatcher Connect(){}", error.what());
        return ConnectFailure::Error;
    }
    try {
        m_socket->Connect(address, static_cast<std::uint16_t>(m_route.port), m_connectTimeout);
        if (m_route.viaProxy)
            m_socket->Send(m_proxy.SendConnectInfo());
    } catch (const std::exception& error) {
        Log::Warning("SocketDispatcher ConnectCallback(){}", error.what());
        return ConnectFailure::NoConnection;
    }
    return std::nullopt;
}

void SocketDispatcher::StartReceiving() {
    // Before the thread starts, or it would take a quick first reply for one on a closed connection.
    m_bAlreadyClose = false;
    m_bConnect = true;
    if (!m_route.viaProxy)
        Raise(SocketStatus::kLinkSuccess, m_route.Address() + ",Proxy Mode=" + m_route.ProxyMode());
    m_receiver = std::thread(&SocketDispatcher::ReceiveUntilClosed, this);
}

int SocketDispatcher::SendMsg(Bytes data, int iType) {
    Log::Info("SocketDispatcher SendMsg() msgType={},m_strIp={},Proxy Mode={}", Tools::IntTo0xStr(iType),
              m_route.Address(), m_route.ProxyMode());
    return SendFrame(std::move(data), iType, CloseCause::SendFailed);
}

int SocketDispatcher::SendMsg(const RecordList& objs, int iType) {
    return objs.empty() ? kNothingToSendOn : SendFrame(JoinRecords(objs), iType, CloseCause::ListSendFailed);
}

int SocketDispatcher::SendFrame(Bytes message, int iType, CloseCause causeOfFailure) {
    if (!IsConnect())
        return kNothingToSendOn;
    // A malformed message is the caller's mistake: it throws, and the connection stays.
    m_logicData->Pack(message, iType);
    const Bytes payload = m_aesDec->Encrypt(std::move(message));
    try {
        const Bytes frame = m_data->Pack(payload, m_aesDec->IsEnc());
        m_socket->Send(frame);
        return static_cast<int>(frame.size());
    } catch (const std::exception& error) {
        Log::Error("SocketDispatcher SendMsg() exception {}", static_cast<int>(causeOfFailure));
        Log::Error("SocketDispatcher SendMsg(){}", error.what());
        FailureClose(causeOfFailure, error.what());
        return kSendFailed;
    }
}

void SocketDispatcher::Close() {
    if (!m_bConnect)
        return;
    Log::Info("SocketDispatcher Close()");
    Disconnect();
    Raise(SocketStatus::kClose, SocketDetailInfo{fmt::format("SocketDispatcher close Proxy={},connect {}",
                                                             m_route.ProxyMode(), m_route.AddressAndAim())});
}

void SocketDispatcher::Disconnect() {
    m_bAlreadyClose = true;
    if (!m_socket)
        return;
    m_socket->Shutdown();
    if (m_receiver.joinable())
        m_receiver.join();
    m_socket.reset();
}

void SocketDispatcher::FailureClose(CloseCause cause, std::string_view text) {
    // The sender and the receiver may both see a connection break; the first of them reports it.
    if (m_bAlreadyClose.exchange(true))
        return;
    Raise(SocketStatus::kNotLink,
          SocketDetailInfo{fmt::format("SocketDispatcher Exception close{},{},Proxy={},connect {}",
                                       static_cast<int>(cause), text, m_route.ProxyMode(), m_route.AddressAndAim())});
    m_socket->Shutdown();
}

void SocketDispatcher::ReceiveUntilClosed() {
    std::uint8_t buffer[kReceiveBufferSize];
    try {
        while (OnReceived(m_socket->Receive(buffer))) {
        }
    } catch (const std::exception& error) {
        if (m_bAlreadyClose)
            return;
        Log::Error("SocketDispatcher ReceiveCallBack() exception 2");
        Log::Error("SocketDispatcher ReceiveCallBack(){}", error.what());
        FailureClose(CloseCause::ReceiveFailed, error.what());
    }
}

bool SocketDispatcher::OnReceived(ByteView bytes) {
    if (m_bAlreadyClose)
        return false;
    if (bytes.empty()) {
        Log::Error("SocketDispatcher ReceiveCallBack() exception 1");
        FailureClose(CloseCause::PeerClosed, "closed by the peer");
        return false;
    }
    const bool awaitsTunnel = m_route.viaProxy && m_proxy.GetConnectStatus() == TunnelStatus::None;
    return awaitsTunnel ? OnProxyReply(bytes) : OnFrameBytes(bytes);
}

bool SocketDispatcher::OnProxyReply(ByteView bytes) {
    m_proxyReply.insert(m_proxyReply.end(), bytes.begin(), bytes.end());
    const std::string_view received = AsText(m_proxyReply);
    const std::size_t blankLine = received.find(kEndOfProxyReply);
    const std::size_t replySize =
        blankLine == std::string_view::npos ? received.size() : blankLine + kEndOfProxyReply.size();
    if (replySize > kMostProxyReplyBytes) {
        Log::Error("SocketDispatcher the proxy's reply is longer than {} bytes", kMostProxyReplyBytes);
        return RefuseProxy();
    }
    if (blankLine == std::string_view::npos)
        return true;
    if (m_proxy.JudgeConnectInfoSuccess(AsBytes(received.substr(0, replySize))) == TunnelStatus::None)
        return RefuseProxy();
    Raise(SocketStatus::kLinkSuccess, m_route.Address() + ",Proxy Mode=" + m_route.ProxyMode());
    // The server may speak first, and its bytes may have come along with the proxy's.
    const Bytes serverBytes(m_proxyReply.begin() + static_cast<std::ptrdiff_t>(replySize), m_proxyReply.end());
    m_proxyReply.clear();
    return serverBytes.empty() || OnFrameBytes(serverBytes);
}

bool SocketDispatcher::RefuseProxy() {
    Raise(SocketStatus::kNotLink, SocketDetailInfo{"SocketDispatcher Proxy connect fail," + m_route.AddressAndAim()});
    return false;
}

bool SocketDispatcher::OnFrameBytes(ByteView bytes) {
    const bool intact = m_data->PushData(bytes) >= 0;
    while (auto payload = m_data->GetData()) {
        Bytes message = m_aesDec->Decrypt(std::move(*payload));
        const int type = m_logicData->UnPack(message);
        (IsNoLockMsg(type) ? m_queNoLockMsg : m_queMsg)->Enqueue({type, std::move(message)});
    }
    if (!intact) {
        Log::Error("NetConnection.OnRead, exp: {}", m_data->GetError());
        FailureClose(CloseCause::ReceiveFailed, m_data->GetError());
    }
    return intact;
}

} // namespace billiards
