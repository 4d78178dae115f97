#include "foundation/util/NetUtils.h"

#include "foundation/util/Strings.h"

#include <stdexcept>

namespace billiards {
namespace {

constexpr std::size_t kParts = 4;
constexpr int kLargestPart = 255;

/// A part is one to three decimal digits and no more than 255: no sign, no blanks.
std::optional<std::uint32_t> ParsePart(std::string_view part) {
    constexpr std::size_t kMostDigits = 3;
    if (part.empty() || part.size() > kMostDigits)
        return std::nullopt;
    int value = 0;
    for (const char digit : part) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value <= kLargestPart ? std::optional(static_cast<std::uint32_t>(value)) : std::nullopt;
}

} // namespace

std::int32_t NetUtils::LiteralIp2Int(std::string_view literalIp) {
    // Split keeps empty parts, so "1..2.3" has four parts, one of them empty.
    const std::vector<std::string> parts = Split(literalIp, ".");
    std::uint32_t address = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = ParsePart(parts[i]);
        if (parts.size() != kParts || !number)
            throw std::invalid_argument("not a valid ipV4 ip: [" + std::string(literalIp) + "]");
        address |= *number << 8 * i;
    }
    return static_cast<std::int32_t>(address);
}

} // namespace billiards
