#pragma once

#include "tools/sound/synth/Score.h"
#include "tools/sound/synth/Signal.h"

#include <string_view>

namespace sound {

/// A timbre, as the partials of one note.
struct Instrument {
    struct Partial {
        double ratio = 1;
        double gain = 1;
        /// Its ring as a share of the instrument's.
        double ringShare = 1;
    };

    std::string_view name;
    /// Seconds in which middle C falls by 60 dB; higher notes die sooner.
    double ring = 1;
    double attack = 0;
    /// Seconds that the note takes to stop once it is let go.
    double release = 0;
    /// Each partial has a twin this share higher; their slow beating warms the tone.
    double chorus = 0;
    std::vector<Partial> partials;

    /// Throws engine::DataError for an unknown name.
    static const Instrument& Named(std::string_view name);

    Signal Play(const Note& note) const;
};

} // namespace sound
