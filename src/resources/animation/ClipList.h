#pragma once

#include "engine/animation/clip/ClipPlayer.h"
#include "foundation/Engine.h"

#include <optional>
#include <variant>

namespace billiards {

/// A registered clip's index or name.
using ClipKey = std::variant<int, std::string_view>;

/// The clips that an animation wrapper has registered.
class ClipList {
public:
    /// Adds the clip of each state, in order, known or not.
    void Append(ClipPlayer& player);
    /// The first that matches; null when none does.
    AnimationClip* Find(ClipKey key) const;
    /// A time of 0 or less means the clip's end, and no parameter its name. False when there is no such clip.
    bool AddEvent(ClipKey key, std::string functionName, float time, const std::optional<std::string>& parameter) const;
    /// Clips are shared, so events that were added to them must not outlast the wrapper.
    void ClearEvents() const;

private:
    std::vector<std::shared_ptr<AnimationClip>> m_clips;
};

} // namespace billiards
