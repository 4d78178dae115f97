#pragma once

#include "engine/core/Data.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Bitmap.h"
#include "foundation/Engine.h"

#include <fmt/core.h>

namespace billiards {

/// No avatar or user picture is shown anywhere near this many pixels a side. At most this, with its mipmaps, takes
/// 21 MiB; the largest that the decoder takes would need 341 MiB, unpacked and encoded again on the main thread.
inline constexpr int kLargestPictureSide = 2048;

/// Throws DataError, before anything is unpacked, for a picture that is damaged or states a larger side than any needs.
inline void RefuseOversizedPicture(ByteView file) {
    const PixelSize size = Bitmap::Inspect(file);
    if (size.width > kLargestPictureSide || size.height > kLargestPictureSide)
        throw DataError(fmt::format("a picture of {}x{} is larger than any that is shown", size.width, size.height));
}

/// Other players choose these addresses, and one endless answer must not hold up every picture behind it.
inline WebRequest::Options PictureRequestLimits() {
    WebRequest::Options limits;
    limits.timeoutSeconds = 30;
    limits.maxBytes = std::size_t{16} << 20;
    return limits;
}

} // namespace billiards
