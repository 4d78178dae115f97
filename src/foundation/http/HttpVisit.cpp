/*
 * Fetches one URL on the calling thread, redirects included, and ends with a response or an error
 * text. Each hop is a hand-written HTTP/1.1 exchange over a TCP client or, for https, a
 * WebRequest. Its result lands in m_response, from which FollowRedirects decides whether to stop,
 * go on to the next address or throw. Run turns exceptions into the error text and sets the done
 * flag last, while a cancel may arrive from another thread at any point.
 */
#include "foundation/http/HttpVisit.h"

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "foundation/Engine.h"
#include "foundation/net/CAsyncTcpClient.h"

namespace billiards {
namespace {

constexpr int kMaxRedirects = 5;
constexpr int kStatusFound = 302;
constexpr std::size_t kReadChunkSize = 10240;
constexpr const char* kUserAgent = "Mozilla/5.0 (X11; Linux x86_64)";
constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

std::string ReadUntilClosed(CAsyncTcpClient& connection) {
    std::string received;
    std::uint8_t buffer[kReadChunkSize];
    for (ByteView chunk; !(chunk = connection.Receive(buffer)).empty();) {
        // Checked before appending, so the text does not pass the limit even by part of a chunk.
        if (received.size() + chunk.size() > HttpVisit::kMostResponseBytes)
            throw std::runtime_error(
                fmt::format("CSimpleHttp the response is larger than {} bytes", HttpVisit::kMostResponseBytes));
        received += AsText(chunk);
    }
    return received;
}

} // namespace

void HttpVisit::Run() {
    try {
        if (!FollowRedirects())
            return;
    } catch (const std::exception& error) {
        m_strError = std::string("CSimpleHttp Exception: ") + error.what();
    }
    // Pairs with the acquire load in IsDone: a thread that sees true also sees m_response and
    // m_strError as written before it.
    m_bIsDone.store(true, std::memory_order_release);
}

bool HttpVisit::FollowRedirects() {
    std::string address = m_request.url;
    // Allows six visits, the first address and five redirects; a sixth redirect leaves the loop
    // and throws.
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        const auto url = Url::Parse(address);
        if (!url)
            throw std::runtime_error("invalid url:" + Url::WithoutQuery(address));
        // The caller's Host header belongs to the first hop only. On later plain hops the empty
        // text makes VisitPlain name the host it connects to.
        if (!(url->https ? VisitSecure(*url) : VisitPlain(*url, redirects == 0 ? m_request.hostHeader : "")))
            return false;
        if (m_response.Succeeded())
            return true;

        const auto location = m_response.Header("Location");
        // Only a 302 with a Location is followed; other statuses outside 200 to 299 end the visit
        // as errors.
        if (m_response.status != kStatusFound || !location)
            throw std::runtime_error(fmt::format("{}Error StatusCode {}url:{}", url->https ? "" : "CSimpleHttp ",
                                                 m_response.status, Url::WithoutQuery(address)));
        address = *location;
    }
    throw std::runtime_error("too many redirects, url:" + Url::WithoutQuery(m_request.url));
}

bool HttpVisit::VisitPlain(const Url& url, const std::string& hostHeader) {
    const std::string& connectHost = m_request.connectAddress.empty() ? url.host : m_request.connectAddress;
    FailIfCancelled();
    CAsyncTcpClient connection;
    // Declared after the connection so that it is destroyed first. Its destructor waits for a
    // callback running on another thread, so Shutdown cannot reach a destroyed client.
    const std::stop_callback onCancel(m_cancel.get_token(), [&] { connection.Shutdown(); });
    connection.Connect(AddressOf(connectHost), url.port, m_request.connectTimeout);
    connection.Send(AsBytes(MakeRequestText(url, hostHeader.empty() ? connectHost : hostHeader)));
    const std::string received = ReadUntilClosed(connection);
    // A cancel looks like the server's close, and must not pass off half a body as the whole.
    FailIfCancelled();
    m_response = HttpResponse::Parse(received);
    return !received.empty();
}

bool HttpVisit::VisitSecure(const Url& url) {
    if (m_cancel.stop_requested())
        throw std::runtime_error("user cancelled https request.");
    WebRequest request(url.ToString(), {.maxBytes = HttpVisit::kMostResponseBytes,
                                        .contentType = kFormContentType,
                                        .body = m_request.post ? m_request.postData : "",
                                        .userAgent = kUserAgent,
                                        .http10 = true});
    request.WaitUntilDone(m_cancel.get_token());
    // The headers stay empty, so a 302 that arrives this way has no Location and becomes an error
    // in FollowRedirects.
    m_response = {.status = request.Status(), .body = request.Body()};
    // A status such as 404 is an answer even when the request counts as failed, and
    // FollowRedirects words its error. With status 0 the request's own error is thrown.
    const bool badStatus = m_response.status != 0 && !m_response.Succeeded();
    if (!request.Succeeded() && !badStatus)
        throw std::runtime_error(request.Error());
    // A success with an empty body counts as nothing sent, which leaves the visit not done.
    return badStatus || !m_response.body.empty();
}

std::string HttpVisit::MakeRequestText(const Url& url, const std::string& hostHeader) const {
    const std::string body = m_request.post ? m_request.postData : "";
    std::string text = fmt::format("{} {} HTTP/1.1\r\n"
                                   "Accept: */*\r\n"
                                   "Accept-Language: zh-cn\r\n"
                                   "User-Agent: {}\r\n"
                                   "Host: {}\r\n",
                                   m_request.post ? "POST" : "GET", url.pathAndQuery, kUserAgent, hostHeader);
    if (!body.empty())
        text += fmt::format("Content-Length: {}\r\nContent-Type: {}\r\n", body.size(), kFormContentType);
    // Asking for the close matters because ReadUntilClosed reads until the connection ends, not
    // until the body is complete.
    return text + "Connection: close\r\n\r\n" + body;
}

// A failing hook is logged and does not fail the visit; the host is then used as given.
HostAddress HttpVisit::AddressOf(const std::string& host) const {
    try {
        return AddressHook::Ask(m_request.addressHook, host);
    } catch (const std::exception& error) {
        Log::Error("CAsyncTcpClient TcpClient(){}", error.what());
        return {host};
    }
}

void HttpVisit::FailIfCancelled() const {
    if (m_cancel.stop_requested())
        throw std::runtime_error("CSimpleHttp user cancelled http request.");
}

} // namespace billiards
