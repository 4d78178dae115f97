#pragma once

#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "tools/sound/synth/Score.h"
#include "tools/sound/synth/Signal.h"

#include <functional>

namespace sound {

/// Makes the sound of one note, at about full scale.
using Voice = std::function<Signal(const Note&, engine::Random&)>;

/// The voice that a layer of a recipe describes. `softness` lengthens the contact of an impact, which dulls it.
Voice ReadVoice(const engine::Data& layer, double softness);

/// A number above zero; throws engine::DataError for anything else.
double AsPositive(const engine::Data& value);

} // namespace sound
