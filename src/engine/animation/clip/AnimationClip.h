#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Playhead.h"

namespace engine {

/// Curves for a node and the nodes below it; docs/animation.md has examples.
///
/// Record "clip": {"length", "wrap", "ease", "events", "nodes": {PATH: {"delay", "ease", PROPERTY: curve}}}, all
/// optional; properties of the node that plays the clip may also stand at the top. A property is one of "position",
/// "x", "y", "move" (added to wherever the node is), "rotation", "scale", "size", "active" and "alpha" (which fades
/// all below too), or the name of a field of one of the node's components, such as "color" or "sprite".
class AnimationClip : public Asset {
public:
    struct Track {
        std::string path;
        std::string property;
        Curve curve;
    };

    static std::shared_ptr<AnimationClip> Decode(const AssetRecord& record, AssetResolver& assets);
    /// For a clip that is written into a template; it may have a "name". Throws DataError.
    static std::shared_ptr<AnimationClip> FromData(const Data& data, AssetResolver& assets);

    /// In seconds; unless given, the time of the last key or event.
    float Length() const { return m_length; }
    WrapMode GetWrapMode() const { return m_wrap; }
    void SetWrapMode(WrapMode wrap) { m_wrap = wrap; }
    const std::vector<Track>& Tracks() const { return m_tracks; }

    /// An event calls the method of its name on the components of the node that plays the clip.
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    void AddEvent(AnimationEvent event) { m_events.push_back(std::move(event)); }
    void ClearEvents() { m_events.clear(); }

private:
    void AddTrack(const std::string& path, const Data::Member& property, const Curve::Context& context);

    float m_length = 0;
    WrapMode m_wrap = WrapMode::Once;
    std::vector<Track> m_tracks;
    std::vector<AnimationEvent> m_events;
};

} // namespace engine
