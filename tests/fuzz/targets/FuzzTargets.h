#pragma once

#include "engine/core/Bytes.h"

#include <span>
#include <string_view>

namespace billiards {

/// A reader of bytes that come from outside.
struct FuzzTarget {
    const char* name;
    /// May throw std::runtime_error to refuse the input; anything else that goes wrong is a finding.
    void (*read)(engine::ByteView input);
    /// Sound inputs to start from.
    std::vector<engine::Bytes> (*samples)(const std::string& packFolder);

    /// False when the input was refused.
    bool Accepts(engine::ByteView input) const;
};

std::span<const FuzzTarget> FuzzTargets();

} // namespace billiards
