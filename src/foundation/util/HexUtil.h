#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

/// Two hexadecimal digits for each byte, the high one first. Reading never fails, and ignores a last odd digit.
struct HexUtil {
    static constexpr std::string_view hex_tables = "0123456789ABCDEF";

    static std::string Bytes2HexString(ByteView bytes);
    static std::string ConvertStringToHex(std::string_view text) { return Bytes2HexString(AsBytes(text)); }
    /// Takes either case; any other character repeats the digit at its place in the pair before.
    static Bytes HexString2Bytes(std::string_view strHex);
    /// Takes upper case only; any other character counts as -1.
    static Bytes ConvertHexToString(ByteView hexs);
};

} // namespace billiards
