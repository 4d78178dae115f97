#pragma once

#include <functional>
#include <string>

namespace billiards {

/// Answers a host with the address to connect to, "&" and a family tag, "ipv6" or anything else for IPv4.
using AddrInfoFunc = std::function<std::string(const std::string& host)>;

struct HostAddress {
    std::string host;
    bool ipv6 = false;
};

/// Lets the platform redirect the connections of both the socket and the HTTP transport.
struct AddressHook {
    /// Set it on the main thread. HTTP visits call a copy of it on their own threads.
    static inline AddrInfoFunc GetIpAddrInfo;

    /// The host itself over IPv4 when `hook` is empty. Throws std::invalid_argument for an answer without "&".
    static HostAddress Ask(const AddrInfoFunc& hook, const std::string& host);
};

} // namespace billiards
