#pragma once

#include "engine/core/Bytes.h"

#include <string>

namespace billiards {

// Header-only, so this library still links no engine.
using engine::AsBytes;
using engine::AsText;
using engine::Bytes;
using engine::ByteView;

inline Bytes CopyBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// The bytes as text, with every invalid UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(ByteView bytes);

} // namespace billiards
