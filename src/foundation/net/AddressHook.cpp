#include "foundation/net/AddressHook.h"

#include <stdexcept>

namespace billiards {

HostAddress AddressHook::Ask(const AddrInfoFunc& hook, const std::string& host) {
    if (!hook)
        return {host};
    const std::string answer = hook(host);
    const std::size_t split = answer.find('&');
    if (split == std::string::npos)
        throw std::invalid_argument("no address family in [" + answer + "]");
    return {answer.substr(0, split), answer.substr(split + 1) == "ipv6"};
}

} // namespace billiards
