#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace billiards {

/// The parts of an http or https URL that a request needs.
struct Url {
    bool https = false;
    /// In lower case; an IPv6 address is without its brackets.
    std::string host;
    std::uint16_t port = 0;
    /// Begins with "/". Blanks, control characters and non-ASCII bytes are escaped; "+", "/" and "=" never are.
    std::string pathAndQuery;

    static std::optional<Url> Parse(std::string_view text);
    /// Empty for a text that is no URL.
    static std::string HostOf(std::string_view text);
    /// The only form in which a URL may be logged or reported: the query carries the user's token.
    static std::string WithoutQuery(std::string_view text);
    /// The text as the value of a query parameter: all but letters, digits and "-._~" is escaped.
    static std::string Escape(std::string_view text);

    std::string ToString() const;
};

} // namespace billiards
