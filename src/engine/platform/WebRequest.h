#pragma once

#include "engine/core/Bytes.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine {

/// One HTTP or HTTPS exchange, on a thread of its own; poll IsDone. Destroying it aborts it.
/// Certificates and host names are verified, other schemes are refused and proxy variables are ignored.
class WebRequest {
public:
    struct Options {
        /// Real seconds on the Clock for the whole exchange; 0 for no limit.
        float timeoutSeconds = 0;
        /// A larger body fails the request.
        std::size_t maxBytes = std::size_t{256} << 20;
        std::string contentType;
        /// Makes the request a POST unless it is empty.
        std::string body;
        std::string userAgent;
        bool http10 = false;
    };

    WebRequest(std::string url, Options options);
    explicit WebRequest(std::string url) : WebRequest(std::move(url), Options()) {}
    ~WebRequest();

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    /// Blocks until the request is done; a stop makes it fail at once.
    void WaitUntilDone(const std::stop_token& cancel = {});
    /// 0 to 1; 0 while the size is unknown.
    float Progress() const { return m_progress; }

    // These are for a request that is done.
    /// A complete answer with a status of 200 to 299.
    bool Succeeded() const { return m_done && m_error.empty(); }
    /// Why it failed, without the address.
    const std::string& Error() const { return m_error; }
    /// 0 when no answer came.
    int Status() const { return m_status; }
    const Bytes& Body() const { return m_body; }

private:
    struct Transfer;

    void Run(const std::stop_token& stop);

    const std::string m_url;
    const Options m_options;
    const double m_startTime;
    std::unique_ptr<Transfer> m_transfer;
    std::string m_error;
    int m_status = 0;
    Bytes m_body;
    std::atomic<float> m_progress = 0;
    std::atomic<bool> m_done = false;
    // Last, so that it is joined before the rest goes.
    std::jthread m_worker;
};

} // namespace engine
