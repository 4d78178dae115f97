#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace billiards::server {

/// The one HTTP port: lobby requests, error reports and pack downloads. It serves from construction to destruction.
class HttpFront {
public:
    static constexpr const char* kServicePath = "/lobby";
    static constexpr const char* kErrorReportPath = "/errors";
    static constexpr const char* kPackPath = "/Kinet_Res/Version_102/";

    /// Called on the front's own threads.
    struct Handlers {
        /// From the Base64 text of a request to that of its reply.
        std::function<std::string(const std::string& request)> answer;
        std::function<void(const std::string& userId, const std::string& message)> noteError;
    };

    /// Throws if the port is taken; 0 picks a free one.
    HttpFront(int port, const std::filesystem::path& packs, const Handlers& handlers);
    ~HttpFront();

    int Port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_http;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace billiards::server
