/*
 * Runs one HTTP exchange through libcurl on a worker thread. The constructor sets up a Transfer
 * and then starts the worker; Run drives the transfer while Receive gathers the body, and then
 * turns the outcome into status, error and progress. The atomic m_done is set last, so a thread
 * that sees it true also sees the plain fields written before it. A stop request, from
 * WaitUntilDone or from destruction, wakes the polling loop and makes the transfer end with an
 * error.
 */
#include "engine/platform/WebRequest.h"

#include "engine/core/Clock.h"

#include <curl/curl.h>

namespace engine {

struct WebRequest::Transfer {
    static constexpr long kConnectSeconds = 10;
    static constexpr long kSilenceSeconds = 30;
    static constexpr long kMaxRedirects = 5;
    static constexpr int kPollMilliseconds = 10;

    // Making the first of these initialises the library.
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    // libcurl keeps only a pointer to this list, so it must live as long as the transfer runs.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};

    explicit Transfer(WebRequest& request) {
        CURL* curl = easy.get();
        curl_easy_setopt(curl, CURLOPT_URL, request.m_url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // libcurl guesses a scheme for an address that has none; with this unsupported one such an
        // address fails instead.
        curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "none");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        // Signals belong to the whole process, so libcurl must not use them for timeouts on a
        // worker thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Lets the cleanup go ahead without waiting for a name lookup that is still running, which
        // would hold up an abort.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Less than 1 byte per second over 30 seconds ends the transfer; a slow one that keeps
        // moving may go on.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
        // A request that starts encrypted may not be redirected to plain HTTP. The test ignores
        // case, so "HTTPS:" counts too.
        if (curl_strnequal(request.m_url.c_str(), "https:", 6))
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        const Options& options = request.m_options;
        if (!options.contentType.empty()) {
            headers.reset(curl_slist_append(nullptr, ("Content-Type: " + options.contentType).c_str()));
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        }
        if (!options.body.empty()) {
            // The explicit size lets the body contain null bytes. The data is not copied: libcurl
            // reads it from the request's own options, which outlive the transfer.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.body.data());
        }
        if (!options.userAgent.empty())
            curl_easy_setopt(curl, CURLOPT_USERAGENT, options.userAgent.c_str());
        if (options.http10)
            curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
        curl_multi_add_handle(multi.get(), curl);
    }
    // The members are cleaned up after this body, and the easy handle must have left the multi
    // handle by then.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& request = *static_cast<WebRequest*>(context);
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Run
        // reports as too large. With a limit of 100 and 90 bytes held, a piece of 10 is accepted
        // and one of 11 refused.
        if (request.m_body.size() + size > request.m_options.maxBytes)
            return 0;
        request.m_body.insert(request.m_body.end(), data, data + size);
        curl_off_t expected = 0;
        curl_easy_getinfo(request.m_transfer->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // The length is -1 when the server does not tell it, and progress then stays 0. With 50 of
        // 200 bytes it is 0.25.
        if (expected > 0)
            request.m_progress = static_cast<float>(request.m_body.size()) / static_cast<float>(expected);
        return size;
    }

    CURLcode Perform(const WebRequest& request, const std::stop_token& stop) const {
        // curl_multi_wakeup may be called from another thread; it cuts the poll below short, so a
        // stop need not wait for it.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        const float limit = request.m_options.timeoutSeconds;
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            if (stop.stop_requested())
                return CURLE_ABORTED_BY_CALLBACK;
            if (limit > 0 && Clock::RealTime() - request.m_startTime >= limit)
                return CURLE_OPERATION_TIMEDOUT;
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
        // There is no message when the loop ended because curl_multi_perform itself failed, so a
        // failure code stands in for the result.
        return outcome ? outcome->data.result : CURLE_FAILED_INIT;
    }
};

// Members are initialised in the order of their declaration: Transfer finds the address and
// options ready, and the worker starts when all that Run touches exists.
WebRequest::WebRequest(std::string url, Options options)
    : m_url(std::move(url)), m_options(std::move(options)), m_startTime(Clock::RealTime()),
      m_transfer(std::make_unique<Transfer>(*this)), m_worker([this](const std::stop_token& stop) { Run(stop); }) {}

// Defined here because Transfer is incomplete in the header. Destroying the jthread requests a
// stop and joins it.
WebRequest::~WebRequest() = default;

void WebRequest::WaitUntilDone(const std::stop_token& cancel) {
    // Passes a stop on to the worker. If the stop was requested earlier, the callback runs right
    // here.
    const std::stop_callback abort(cancel, [worker = m_worker.get_stop_source()]() mutable { worker.request_stop(); });
    // After the first wait there is nothing left to join, so further calls return at once.
    if (m_worker.joinable())
        m_worker.join();
}

void WebRequest::Run(const std::stop_token& stop) {
    const CURLcode result = m_transfer->Perform(*this, stop);
    long status = 0;
    curl_easy_getinfo(m_transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR)
        m_error = "The answer is too large";
    else if (result != CURLE_OK)
        m_error = curl_easy_strerror(result);
    else if (m_status / 100 != 2)
        m_error = "HTTP status " + std::to_string(m_status);
    else
        m_progress = 1;
    m_done = true;
}

} // namespace engine
