#include "standins/server/lobby/HttpFront.h"

#include "standins/server/ServerSettings.h"

#include <httplib.h>

#include <charconv>

namespace billiards::server {
namespace {

using httplib::Request;
using httplib::Response;
using Outcome = httplib::Server::HandlerResponse;

// The parsed parameters will not do: they turn the "+" of Base64 into a blank.
std::string RawParameter(std::string_view target, const std::string& name) {
    for (const char separator : {'?', '&'}) {
        if (const std::size_t at = target.find(separator + name + '='); at != std::string_view::npos) {
            const std::string_view value = target.substr(at + name.size() + 2);
            return std::string(value.substr(0, value.find('&')));
        }
    }
    return {};
}

std::string TextFromHex(std::string_view hex) {
    std::string text;
    for (std::uint8_t byte = 0; hex.size() >= 2; hex.remove_prefix(2)) {
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2)
            break;
        text += static_cast<char>(byte);
    }
    return text;
}

// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Bind(httplib::Server& http, int port) {
    if (port == 0)
        port = http.bind_to_any_port(kLoopback);
    else if (!http.bind_to_port(kLoopback, port))
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) + ".");
    if (port < 0)
        throw std::runtime_error("There is no free port to listen on.");
    return port;
}

} // namespace

HttpFront::HttpFront(int port, const std::filesystem::path& packs, const Handlers& handlers)
    : m_http(std::make_unique<httplib::Server>()) {
    // The client takes the closing of the connection for the end of the reply.
    m_http->set_keep_alive_max_count(1);
    m_http->set_payload_max_length(0);
    m_http->set_socket_options(ReuseAddressOnly);
    m_http->set_tcp_nodelay(true);
    if (!packs.empty())
        m_http->set_mount_point(kPackPath, packs.string());

    m_http->Get(kServicePath, [answer = handlers.answer](const Request& request, Response& response) {
        response.set_content(answer(RawParameter(request.target, "v")), "text/plain");
    });
    // An error report is a POST with neither body nor length, whose body the router would wait for.
    m_http->set_pre_routing_handler([note = handlers.noteError](const Request& request, Response&) {
        if (request.path != kErrorReportPath)
            return Outcome::Unhandled;
        note(RawParameter(request.target, "userId"), TextFromHex(RawParameter(request.target, "errMsg")));
        return Outcome::Handled;
    });

    m_port = Bind(*m_http, port);
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A stop that came before the loop had begun would be lost.
    while (!m_http->is_running())
        std::this_thread::yield();
}

HttpFront::~HttpFront() {
    m_http->stop();
    m_thread.join();
}

} // namespace billiards::server
