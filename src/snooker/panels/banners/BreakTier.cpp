/*
 * Picks the colour and sound for a break by its size and paints a badge in that colour.
 */
#include "snooker/panels/banners/BreakTier.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/util/CommonMethod.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {
namespace {

// Must run from the highest score down to 0, because the first match wins and the result is used
// unchecked: 24 gives green, 25 yellow, and -4 counts as 0, so blue.
constexpr BreakTier kBreakTiers[] = {
    {25, "yellow", "sound_8ball_cleantable"},
    {13, "green", "sound_8ball_5combo"},
    {0, "blue", "sound_8ball_2combo"},
};

} // namespace

const BreakTier& BreakTier::Of(int score) {
    return *std::ranges::find_if(kBreakTiers,
                                 [score](const BreakTier& tier) { return std::max(score, 0) >= tier.lowestScore; });
}

void BreakTier::Paint(const Node& badge) const {
    for (const int layer : {1, 2})
        CommonMethod::ChangeSpriteFromAssets(badge.Find<Image>(fmt::format("combo_bg_{}", layer)),
                                             fmt::format("snooker_combo_{}_{}", colour, layer));
}

} // namespace billiards
