/*
 * Converts between bytes and hexadecimal text, with one lenient reader and one for upper case
 * only.
 */
#include "foundation/util/HexUtil.h"

#include "foundation/util/Strings.h"

namespace billiards {

std::string HexUtil::Bytes2HexString(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text.append({hex_tables[byte >> 4], hex_tables[byte & 15]});
    return text;
}

Bytes HexUtil::HexString2Bytes(std::string_view strHex) {
    Bytes bytes(strHex.size() / 2);
    // Kept outside the loop, so an unreadable character reuses the last digit: 1A2G gives 1A 2A.
    // Before the first pair both are 0.
    unsigned high = 0;
    unsigned low = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        high = ParseNumber<unsigned>(strHex.substr(2 * i, 1), 16).value_or(high);
        low = ParseNumber<unsigned>(strHex.substr(2 * i + 1, 1), 16).value_or(low);
        bytes[i] = static_cast<std::uint8_t>(16 * high + low);
    }
    return bytes;
}

Bytes HexUtil::ConvertHexToString(ByteView hexs) {
    // For an unknown character find gives npos, which the cast turns into -1, so 4a becomes 16 * 4
    // - 1 = 63.
    const auto digit = [&](std::size_t at) { return static_cast<int>(hex_tables.find(static_cast<char>(hexs[at]))); };
    Bytes bytes(hexs.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(16 * digit(2 * i) + digit(2 * i + 1));
    return bytes;
}

} // namespace billiards
