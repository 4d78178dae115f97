/*
 * Holds the fixed table of props, finds an entry by its id and derives the icon's name from that
 * id.
 */
#include "match/panels/chat/Props.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace billiards {

const Prop* Prop::Find(int id) {
    using enum Cue;
    using enum Spin;
    // Static, so the pointer that Find returns stays valid. Values follow the order of Prop's
    // fields, and those left out keep their defaults: prop 4 neither shrinks, spins nor mirrors.
    static constexpr std::array<Prop, 12> kProps{{
        {0, "1_rtx", "sound_ani_slipper", Launch, 0.2f, 0.7f, 0.6f, FullTurn, true},
        {1, "2_gb", "sound_ani_beer", Launch, 0.1f, 0.5f, 0.5f},
        {2, "3_rll", "sound_ani_durian", Landing, 0.1f, 0.6f, 0.6f, FullTurn},
        {3, "5_rjd", "sound_ani_egg", Launch, 0.1f, 0.6f, 0.6f, FullTurn},
        {4, "7_KISS", "sound_ani_kiss", Launch, 0.05f, 0.5f},
        {5, "6_sq2", "sound_ani_money", Landing, 0, 0.4f},
        {10, "1_sz", "sound_ani_brush", Landing, 0.05f, 0.5f, 0, Tilt},
        {11, "2_gp", "sound_ani_beer", Launch, 0.05f, 0.5f},
        {12, "3_zd", "sound_ani_bomb", Launch, 0.05f, 0.6f, 0.6f, FullTurn},
        {13, "5_st", "sound_ani_labber", Landing, 0.05f, 0.5f},
        {14, "6_ax", "sound_ani_love", Launch, 0, 0.4f},
        {15, "4_zj", "sound_ani_gold", Landing, 0.1f, 0.6f},
    }};
    // The ids jump from 5 to 10, so an id cannot serve as an index.
    const auto* prop = std::ranges::find(kProps, id, &Prop::id);
    return prop == kProps.end() ? nullptr : prop;
}

// Icon numbers count from 1 in both sets: id 5 gives "_6", id 10 gives "_vip1" and id 15 gives
// "_vip6".
std::string Prop::IconName() const {
    return IsVip() ? fmt::format("8ball_grxx_dj_icon_vip{0}", id - kFirstVipId + 1)
                   : fmt::format("8ball_grxx_dj_icon_{0}", id + 1);
}

} // namespace billiards
