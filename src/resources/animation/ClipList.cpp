/*
 * Keeps clips in the order they were appended, which gives an index key its meaning.
 */
#include "resources/animation/ClipList.h"

#include <algorithm>

namespace billiards {

void ClipList::Append(ClipPlayer& player) {
    for (const AnimationState& state : player.States())
        m_clips.push_back(state.Clip());
}

AnimationClip* ClipList::Find(ClipKey key) const {
    if (const int* index = std::get_if<int>(&key))
        return *index >= 0 && *index < std::ssize(m_clips) ? m_clips[*index].get() : nullptr;
    // An int key has returned by now, so the variant holds a name and the get cannot throw.
    const auto found = std::ranges::find(m_clips, std::get<std::string_view>(key), &AnimationClip::Name);
    return found == m_clips.end() ? nullptr : found->get();
}

bool ClipList::AddEvent(ClipKey key, std::string functionName, float time,
                        const std::optional<std::string>& parameter) const {
    AnimationClip* clip = Find(key);
    // On a 2 second clip a time of 0 puts the event at 2.
    if (clip)
        clip->AddEvent({time > 0 ? time : clip->Length(), std::move(functionName), parameter.value_or(clip->Name())});
    return clip != nullptr;
}

void ClipList::ClearEvents() const {
    for (const auto& clip : m_clips)
        clip->ClearEvents();
}

} // namespace billiards
