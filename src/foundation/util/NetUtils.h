#pragma once

#include <cstdint>
#include <string_view>

namespace billiards {

struct NetUtils {
    /// The inverse of Tools::GetStrIP. Throws std::invalid_argument, naming the text, unless the text is four numbers
    /// from 0 to 255 written in decimal digits and joined by dots.
    static std::int32_t LiteralIp2Int(std::string_view literalIp);
};

} // namespace billiards
