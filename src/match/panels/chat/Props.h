#pragma once

#include <string>

namespace billiards {

/// Something that one player throws at the other. Times are in seconds.
struct Prop {
    /// There are two sets of this many, with ids from 0 and from kFirstVipId.
    static constexpr int kSetSize = 6;
    static constexpr int kFirstVipId = 10;

    enum class Cue { Launch, Landing };
    enum class Spin { None, FullTurn, Tilt };

    int id = 0;
    const char* landingAnimation = "";
    const char* sound = "";
    Cue soundAt = Cue::Launch;
    /// The icon grows before it moves; 0 for not at all.
    float grow = 0;
    float move = 0;
    /// It shrinks back while it moves; 0 for not at all.
    float shrink = 0;
    Spin spin = Spin::None;
    /// It is mirrored to face the way that it flies.
    bool facesTarget = false;

    /// Null for an id that no prop has.
    static const Prop* Find(int id);

    bool IsVip() const { return id >= kFirstVipId; }
    std::string IconName() const;
};

} // namespace billiards
