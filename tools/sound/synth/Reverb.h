#pragma once

#include "tools/sound/synth/Signal.h"

namespace sound {

/// Adds the echoes of a softly furnished room, which fall by 60 dB in `ringSeconds`. A `level` of 1 makes them about as
/// strong as the sound itself. The signal keeps its length, so leave silence at its end.
void AddReverb(StereoSignal& signal, double level, double ringSeconds);

} // namespace sound
