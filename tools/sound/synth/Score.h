#pragma once

#include <string_view>
#include <vector>

namespace sound {

/// One sounding of a voice.
struct Note {
    double start = 0;
    double length = 0;
    /// The frequency for an instrument; for the other voices, a factor on their own frequencies.
    double pitch = 1;
    double force = 1;
    /// Its place in its chord, from 0.
    int rank = 0;
};

/// A line of music, with times in steps.
struct Score {
    std::vector<Note> notes;
    double steps = 0;
};

/// Reads words such as `C4`, `F#3+A3+Eb4` (a chord), `x` (a hit without pitch) and `-` (a rest). Each takes one step
/// unless `:steps` follows, and has full force unless `*force` follows that. Bar lines, `|`, are checked: all bars
/// must be equally long. Throws engine::DataError.
Score ParseScore(std::string_view text);

} // namespace sound
