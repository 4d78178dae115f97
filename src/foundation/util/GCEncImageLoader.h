#pragma once

#include "foundation/wire/Bytes.h"

namespace billiards {

/// The scrambled image container: "pkct", the number 2000, four unused bytes, then the image file.
/// Byte i of that file is XORed with entry i mod 256 of the table, whose entry n is (167 n + 89) mod 256.
struct GCEncImageLoader {
    /// The image file inside a container; anything else comes back as it is.
    static Bytes GetImageData(Bytes pBuffer);
};

} // namespace billiards
