#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

/// 16-bit samples at kSampleRate, the channels interleaved.
struct Recording {
    std::string name;
    int channels = 1;
    bool loop = false;
    std::vector<std::int16_t> samples;

    /// The samples, little-endian.
    engine::Bytes SampleBytes() const;
};

/// Renders a bank of recipes, {"name": recipe, ...}, as docs/sound.md describes them. The same bank always gives the
/// same samples. Throws engine::DataError with the name and the place.
std::vector<Recording> RenderBank(const engine::Data& bank);

} // namespace sound
