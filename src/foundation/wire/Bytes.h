#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace billiards {

using Bytes = std::vector<std::uint8_t>;

/// Bytes that someone else owns; copy them to keep them.
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes CopyBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// The bytes as text, with every invalid UTF-8 sequence replaced by U+FFFD.
std::string DecodeUtf8(ByteView bytes);

} // namespace billiards
