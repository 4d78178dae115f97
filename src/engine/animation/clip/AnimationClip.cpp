/*
 * Builds a clip from data in one pass: settings and events first, then a track for each property,
 * at the top or under "nodes". The length grows along the way, so that it can serve as the default
 * for "length" at the end.
 */
#include "engine/animation/clip/AnimationClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Decode(const AssetRecord& record, AssetResolver& assets) {
    return FromData(record.data, assets);
}

std::shared_ptr<AnimationClip> AnimationClip::FromData(const Data& data, AssetResolver& assets) {
    constexpr std::string_view kSettings[] = {"name", "length", "wrap", "events", "nodes"};
    const auto clip = std::make_shared<AnimationClip>();
    clip->SetName(data.Get("name", "clip").AsText());
    clip->m_wrap = static_cast<WrapMode>(data.Get("wrap", "once").AsChoice(WrapModeNames()));
    clip->m_events = Within("events", [&] { return ReadAnimationEvents(data.Get("events", Data::Object())); });
    for (const AnimationEvent& event : clip->m_events)
        clip->m_length = std::max(clip->m_length, event.time);

    const Curve::Context context = Curve::Context{assets}.Inside(data);
    // Whatever is not listed in kSettings is read as a curve, so a new setting must be added there
    // too.
    for (const Data::Member& property : data.Members())
        if (std::ranges::find(kSettings, property.key) == std::end(kSettings))
            clip->AddTrack("", property, context);
    const Data nodes = data.Get("nodes", Data::Object());
    for (const Data::Member& node : nodes.Members())
        Within(node.key, [&] {
            for (const Data::Member& property : node.value.Members())
                clip->AddTrack(node.key, property, context.Inside(node.value));
        });

    // A given length wins even when it is shorter: with a last key at 1.5, "length": 1 ends the
    // clip at 1.
    clip->m_length = data.Get("length", double{clip->m_length}).AsFloat();
    if (clip->m_length < 0)
        throw DataError("the length is negative");
    return clip;
}

void AnimationClip::AddTrack(const std::string& path, const Data::Member& property, const Curve::Context& context) {
    // These stand among the properties but are no curves; Inside has already put them into the
    // context.
    if (property.key == "ease" || property.key == "delay")
        return;
    m_tracks.push_back({path, property.key, Within(property.key, [&] { return Curve(property.value, context); })});
    m_length = std::max(m_length, m_tracks.back().curve.End());
}

} // namespace engine
