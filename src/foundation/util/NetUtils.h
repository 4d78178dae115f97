#pragma once

#include <cstdint>
#include <string_view>

namespace billiards {

struct NetUtils {
    /// The inverse of Tools::GetStrIP; each number keeps its low eight bits. Throws std::invalid_argument.
    static std::int32_t LiteralIp2Int(std::string_view literalIp);
};

} // namespace billiards
