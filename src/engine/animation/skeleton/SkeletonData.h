#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Playhead.h"

#include <optional>

namespace engine {

/// A joint that may carry a sprite. Any of its curves may be empty.
struct Bone {
    /// An earlier bone's index, or -1.
    int parent = -1;
    Curve position;
    /// Added to the position; an ease for each axis makes an arc.
    Curve x;
    Curve y;
    Curve rotation;
    Curve scale;
    /// Passed on to the children; the colour is not.
    Curve alpha;
    Curve color;
    Curve sprite;
    /// These take the place of the sprite's own.
    Curve size;
    std::optional<Vector2> pivot;
    bool additive = false;
};

struct SkeletonAnimation {
    std::string name;
    /// In seconds.
    float duration = 0;
    /// In drawing order.
    std::vector<Bone> bones;
    std::vector<AnimationEvent> events;
};

/// Bones that carry sprites, and their named animations; docs/animation.md has examples.
///
/// Record "skeleton": {"ease", "bones": [bone], "animations": {NAME: {"length", "ease", "events", "pose": {BONE:
/// properties}, "bones": [bone]}}}. A bone has the properties of Bone, a "name", "children", and a "delay" and an
/// "ease" that its children inherit. An animation shows the shared bones, changed by its "pose", and then its own.
class SkeletonData : public Asset {
public:
    static std::shared_ptr<SkeletonData> Decode(const AssetRecord& record, AssetResolver& assets);

    /// The shared bones as they stand when nothing plays.
    const SkeletonAnimation& SetupPose() const { return m_setupPose; }
    /// Null when there is none.
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

private:
    SkeletonAnimation m_setupPose;
    std::vector<SkeletonAnimation> m_animations;
};

} // namespace engine
