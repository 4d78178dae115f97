#include "foundation/util/NetUtils.h"

#include "foundation/util/Strings.h"

#include <stdexcept>

namespace billiards {

std::int32_t NetUtils::LiteralIp2Int(std::string_view literalIp) {
    const std::vector<std::string> parts = Split(literalIp, ".");
    std::uint32_t address = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = ParseDecimal<int>(parts[i]);
        if (parts.size() != sizeof address || !number)
            throw std::invalid_argument("not a valid ipV4 ip: [" + std::string(literalIp) + "]");
        address |= (*number & 0xFFu) << 8 * i;
    }
    return static_cast<std::int32_t>(address);
}

} // namespace billiards
