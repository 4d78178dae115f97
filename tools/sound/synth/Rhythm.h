#pragma once

#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "tools/sound/synth/Score.h"

namespace sound {

/// When a layer of a recipe sounds, in seconds. Throws engine::DataError.
std::vector<Note> PlaceNotes(const engine::Data& layer, const engine::Data& recipe, engine::Random& random);

} // namespace sound
