#pragma once

#include "foundation/wire/Bytes.h"

#include <optional>

namespace billiards {

/// Two lower-case hexadecimal digits for each byte.
std::string LowerHex(ByteView bytes);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView bytes);

/// Standard alphabet, padded, no line breaks.
std::string Base64Encode(ByteView bytes);

/// Skips white space; none for anything else that is not padded Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

/// DES in ECB mode with PKCS#7 padding, as lower-case hexadecimal. Throws WireError unless the key has 8 bytes.
std::string DesEncryptToHex(std::string_view key, std::string_view text);

/// Undoes DesEncryptToHex, ignoring a last odd digit. Throws WireError for a bad key, digit or padding.
std::string DesDecryptFromHex(std::string_view key, std::string_view hex);

} // namespace billiards
