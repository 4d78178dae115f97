#pragma once

#include "foundation/Engine.h"

namespace engine {
class Node;
}

namespace billiards {

/// The colour and the sound that a break of some size has earned.
struct BreakTier {
    int lowestScore;
    const char* colour;
    const char* sound;

    /// The lowest tier for a negative score.
    static const BreakTier& Of(int score);
    /// Gives the children "combo_bg_1" and "combo_bg_2" the pictures of this colour.
    void Paint(const Node& badge) const;
};

} // namespace billiards
