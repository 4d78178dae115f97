#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

/// Far more than the longest recorded shot, and little enough for a hostile stream to do no harm.
inline constexpr std::size_t kMaxInflatedBytes = 16 * 1024 * 1024;

Bytes GzipCompress(ByteView bytes);

/// Throws WireError unless the bytes are exactly one whole gzip stream whose content fits `maxSize`.
Bytes GzipDecompress(ByteView bytes, std::size_t maxSize = kMaxInflatedBytes);

} // namespace billiards
