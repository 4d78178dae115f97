#pragma once

#include "engine/scene/Component.h"
#include "foundation/dispatch/IDispatcher.h"
#include "foundation/dispatch/SyncQueue.h"
#include "foundation/http/CHttpRequest.h"
#include "foundation/http/HttpDns.h"
#include "foundation/wire/Packers.h"

namespace billiards {

/// The transport to the lobby service. Requests go out strictly one after another; a failed try is repeated every
/// five seconds and, when the tries are used up or one times out, once more on the backup address.
/// Each request ends as one received message, under its own type, or as one status event.
class HttpDispatcher final : public Component, public IDispatcher {
public:
    static constexpr int kDefaultTimeOutSeconds = 10;
    /// A limit of 5 means six tries.
    static constexpr int kDefaultTryLimit = 5;

    /// Whether Connect looks up the service's addresses by HTTP-DNS.
    bool m_bUseDPlus = true;

    void SetDPlusIP(std::map<std::string, std::string> dicDPlusIP) { m_dns.SetPresets(std::move(dicDPlusIP)); }
    /// The head filler may be null.
    void Init(std::string strDispatcherKey, std::shared_ptr<IAesDec> aesDec,
              std::shared_ptr<IHttpDataPack> httpDataPack, std::shared_ptr<ILogicDataPack> logicDataBale);
    const std::string& GetKey() const { return m_strDispatcherKey; }

    /// Reports the link at once, or with HTTP-DNS within two seconds, and again if the lookup ends later than that.
    bool Connect(const std::string& strUrl, const std::string& strBakUrl) override;
    void ChangeConnect(const std::string& strUrl, const std::string& strBakURL) { Connect(strUrl, strBakURL); }

    using IDispatcher::SendMsg;
    int SendMsg(Bytes data, int iType) override { return SendMsg(std::move(data), iType, ""); }
    int SendMsg(const RecordList& objs, int iType) override { return SendMsg(objs, iType, ""); }
    /// Queues a request and returns its signed size. `otherData` is appended to the query, `iTime` is the time-out
    /// of one try and `iReplayTime` the try limit.
    int SendMsg(Bytes data, int iType, const std::string& otherData, int iTime = kDefaultTimeOutSeconds,
                int iReplayTime = kDefaultTryLimit);
    int SendMsg(const RecordList& objs, int iType, const std::string& otherData, int iTime = kDefaultTimeOutSeconds,
                int iReplayTime = kDefaultTryLimit);
    template <WireRecord Record>
    int SendMsg(const Record& obj, int iType, const std::string& otherData, int iTime = kDefaultTimeOutSeconds,
                int iReplayTime = kDefaultTryLimit) {
        return SendMsg(XConvert::ToByte(obj), iType, otherData, iTime, iReplayTime);
    }

    /// Stops the pump; replies that are already queued are still handed out.
    void LockMsg() override { m_bLock = true; }
    void UnlockMsg() override { m_bLock = false; }
    void CleanAllMsg() override;
    std::optional<Decompression> GetMsg() override { return m_queMsg.Dequeue(); }
    std::optional<SocketStatusInfo> GetSocketStatus() override { return m_queSocketExp.Dequeue(); }

    // There is no standing connection for these to act on.
    bool Connect(const std::string&, std::uint32_t) override { return true; }
    void ChangeConnect(const std::string&, std::uint32_t, const std::string&, std::uint32_t) override {}
    void Close() override {}
    bool IsConnect() const override { return true; }
    void SetProxyServerInfo(std::vector<ProxyInfo>, const std::string&, int) override {}
    void AddNoLockMsgType(int) override {}
    bool IsProxy() const { return false; }
    void SetProxyAuthenInfo(const std::string&) {}

    /// The bytes as decimal numbers, each followed by a comma; for diagnosis.
    static std::string pri(ByteView data);

    /// Makes the next request of any transport start on its main address and host name again.
    static void ForgetLastRoute();

    void OnFrame() override;

private:
    std::int64_t GetNextRequestId() { return ++m_lCurrentRequestID; }
    void ReportLink();
    void CheckDPlusLink();

    void ListenerRequest();
    void InvokeReSend();
    void StartReSend();
    void FallBackOrGiveUp(std::string_view reason, std::string httpStatus);
    void Deliver();
    /// Ends the request in flight with a status event.
    void Fail(const char* event, std::string_view reason, std::string httpStatus);
    void RemoveRequest();

    // The way that the last success took, in whichever transport; the next request starts on it.
    static inline bool m_bLastReqUseBakURL = false;
    static inline bool m_bLastReqUseDplus = false;

    std::string m_strDispatcherKey;
    std::shared_ptr<IAesDec> m_aesDec;
    std::shared_ptr<IHttpDataPack> m_httpDataPack;
    std::shared_ptr<ILogicDataPack> m_logicDataPack;
    std::string m_strURL;
    std::string m_strBakURL;
    HttpDns m_dns;

    std::deque<CHttpRequest> m_readyHttpReq;
    /// The front of the waiting requests once it has been sent.
    CHttpRequest* m_inFlight = nullptr;
    std::int64_t m_lCurrentRequestID = 0;
    bool m_bLock = false;
    /// Real seconds.
    double m_lastListenerRequest = 0;
    SyncQueue<Decompression> m_queMsg;
    SyncQueue<SocketStatusInfo> m_queSocketExp;
};

} // namespace billiards
