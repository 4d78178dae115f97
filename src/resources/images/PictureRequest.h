#pragma once

#include "engine/platform/WebRequest.h"
#include "foundation/Engine.h"

namespace billiards {

/// Other players choose these addresses, and one endless answer must not hold up every picture behind it.
inline WebRequest::Options PictureRequestLimits() {
    WebRequest::Options limits;
    limits.timeoutSeconds = 30;
    limits.maxBytes = std::size_t{16} << 20;
    return limits;
}

} // namespace billiards
