/*
 * Takes URL text apart into scheme, host, port and target, and puts it together again. Parse cuts
 * off the scheme and the fragment first, then the authority, and what remains becomes the target.
 * Characters that could break a request line are escaped in the target but refused in the host.
 */
#include "foundation/http/Url.h"

#include "foundation/util/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {
namespace {

constexpr std::uint16_t kHttpPort = 80;
constexpr std::uint16_t kHttpsPort = 443;

/// Whether the character can stand in a request line without ending or splitting it.
bool IsUrlCharacter(char c) {
    // Bytes beyond ASCII fail whether char is signed or not, so UTF-8 text is escaped byte by
    // byte.
    return c > ' ' && c < '\x7F';
}

bool IsUnreserved(char c) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    return kUnreserved.find(c) != kUnreserved.npos;
}

std::string PercentEncode(std::string_view text, bool (*mayStay)(char)) {
    std::string escaped;
    for (const char c : text) {
        if (mayStay(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string EscapeTarget(std::string_view target) {
    // A '%' may stay, so an escaped target is not escaped twice. "?q=a b" becomes "/?q=a%20b", and
    // an empty target "/".
    return (target.starts_with('/') ? "" : "/") + PercentEncode(target, IsUrlCharacter);
}

bool ParseAuthority(std::string_view authority, Url& url) {
    // The last colon starts the port unless the text ends in a bracket, where the colons belong to
    // an IPv6 address: "[::1]:8080" gives port 8080, "[::1]" keeps the scheme's default.
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && !authority.ends_with(']')) {
        const auto port = ParseNumber<std::uint16_t>(authority.substr(colon + 1));
        if (!port)
            return false;
        url.port = *port;
        authority = authority.substr(0, colon);
    }
    if (authority.starts_with('[') && authority.ends_with(']'))
        authority = authority.substr(1, authority.size() - 2);
    url.host = ToLowerAscii(authority);
    return !url.host.empty() && std::ranges::all_of(url.host, IsUrlCharacter);
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    constexpr std::string_view kAfterScheme = "://";
    const std::size_t schemeEnd = text.find(kAfterScheme);
    const std::string scheme = ToLowerAscii(text.substr(0, schemeEnd));
    if (schemeEnd == std::string_view::npos || (scheme != "http" && scheme != "https"))
        return std::nullopt;

    Url url;
    url.https = scheme == "https";
    url.port = url.https ? kHttpsPort : kHttpPort;
    text.remove_prefix(schemeEnd + kAfterScheme.size());
    text = text.substr(0, text.find('#'));
    const std::string_view authority = text.substr(0, text.find_first_of("/?"));
    if (!ParseAuthority(authority, url))
        return std::nullopt;
    url.pathAndQuery = EscapeTarget(text.substr(authority.size()));
    return url;
}

std::string Url::HostOf(std::string_view text) {
    return Parse(text).value_or(Url{}).host;
}

std::string Url::WithoutQuery(std::string_view text) {
    // Works on the bare text, so it also serves for addresses that Parse refuses.
    return std::string(text.substr(0, text.find('?')));
}

std::string Url::Escape(std::string_view text) {
    return PercentEncode(text, IsUnreserved);
}

std::string Url::ToString() const {
    // Parse removes the brackets of an IPv6 host; they must return here, or its colons would run
    // into the port.
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}{}", https ? "https" : "http", ipv6 ? "[" + host + "]" : host, port, pathAndQuery);
}

} // namespace billiards
