#pragma once

#include "foundation/http/HttpResponse.h"
#include "foundation/http/Url.h"
#include "foundation/net/AddressHook.h"

#include <atomic>
#include <chrono>
#include <stop_token>

namespace billiards {

/// The blocking work behind one CSimpleHttp visit, and its result. Owner and worker share it.
class HttpVisit {
public:
    struct Request {
        std::string url;
        bool post = false;
        std::string postData;
        std::string hostHeader;
        /// Connected to in place of the URL's host, on plain HTTP only.
        std::string connectAddress;
        std::chrono::seconds connectTimeout{};
        AddrInfoFunc addressHook;
    };

    /// A lobby reply of a thousand servers is some 60 kB of Base64; what is far beyond that is no reply.
    static constexpr std::size_t kMostResponseBytes = std::size_t{4} << 20;

    explicit HttpVisit(Request request) : m_request(std::move(request)) {}

    /// Runs the visit on the calling thread. A server that sends nothing leaves it not done; one that sends more than
    /// kMostResponseBytes, status line and headers included, fails it.
    void Run();
    /// Safe on any thread; makes Run end soon with an error.
    void Cancel() { m_cancel.request_stop(); }

    bool IsDone() const { return m_bIsDone.load(std::memory_order_acquire); }
    /// The results may be read only once IsDone is true.
    const HttpResponse& Response() const { return m_response; }
    const std::string& Error() const { return m_strError; }

private:
    /// These return false when the server sent nothing, and throw when the visit fails.
    bool FollowRedirects();
    bool VisitPlain(const Url& url, const std::string& hostHeader);
    bool VisitSecure(const Url& url);

    std::string MakeRequestText(const Url& url, const std::string& hostHeader) const;
    HostAddress AddressOf(const std::string& host) const;
    void FailIfCancelled() const;

    const Request m_request;
    HttpResponse m_response;
    std::string m_strError;
    std::atomic<bool> m_bIsDone = false;
    std::stop_source m_cancel;
};

} // namespace billiards
