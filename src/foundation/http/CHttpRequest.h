#pragma once

#include "foundation/http/CSimpleHttp.h"

namespace billiards {

/// One lobby request through all its tries, each of which is a visit of its own.
class CHttpRequest {
public:
    struct Description {
        std::string url;
        /// The backup address; may be empty.
        std::string url2;
        /// The request record as text.
        std::string msg;
        /// Query text that follows the record.
        std::string otherData;
        std::int64_t id = 0;
        int msgType = 0;
        /// Of one try; 0 or less for none.
        int timeOutSeconds = 0;
        /// A failure is final once more than this many tries have been started.
        int tryLimit = 0;
        /// The HTTP-DNS address that every second try goes to; may be empty.
        std::string dplusIp;
    };

    enum class Progress { FailedWithTriesLeft = -1, Running = 0, Finished = 1 };

    explicit CHttpRequest(Description description) : m_description(std::move(description)) {}
    CHttpRequest(const CHttpRequest&) = delete;
    CHttpRequest& operator=(const CHttpRequest&) = delete;
    ~CHttpRequest() { m_cSimpleHttp.CancelRequest(); }

    /// The URL that carries `msg` in its parameter "v", unescaped.
    static std::string SetReqMsg(const std::string& url, const std::string& msg, const std::string& otherData);

    /// Makes the first try take the way that the last successful request took.
    void SetDefaultRequest(bool bUseBakURL, bool bUseDplus);
    /// Starts the next try.
    void Send();
    /// Finished means success unless GetError has a text.
    Progress IsLoaded() const;
    bool IsTimeOut() const;
    /// Whether there is a backup address that has not been used.
    bool NeedReSend() const { return !m_description.url2.empty() && !m_bRetry; }
    /// Moves to the backup address and tries at once.
    void ReSend();
    void CancelRequest();

    std::string GetError() const;
    std::string GetResMsg() const { return m_cSimpleHttp.Text(); }
    int GetMsgType() const { return m_description.msgType; }
    std::int64_t GetUniqueID() const { return m_description.id; }
    int GetTryCount() const { return m_iAlreadyTryConnect; }
    /// The address in use, without its query.
    std::string GetUrl_Prefix() const;
    bool UseRetry() const { return m_bRetry; }
    bool UseDplus() const { return !m_cSimpleHttp.DplusIP.empty(); }

private:
    const std::string& CurrentUrl() const { return m_bRetry ? m_description.url2 : m_description.url; }
    void DropVisit();

    Description m_description;
    CSimpleHttp m_cSimpleHttp;
    /// Whole seconds since the start.
    int m_iSendTime = 0;
    int m_iAlreadyTryConnect = 0;
    /// The backup address is in use.
    bool m_bRetry = false;
    std::string m_strError;
};

} // namespace billiards
