/*
 * Runs a set of clips on one node, with a state for each. OnCreate turns the fields into states,
 * OnEnable starts the default and Advance moves whatever plays. Show binds a clip to its nodes the
 * first time it is needed, and the binding stays until ForgetBindings. Stopping only rewinds;
 * Release is what takes back the shifts of "move" tracks.
 */
#include "engine/animation/clip/ClipPlayer.h"

#include "engine/animation/clip/ClipBinding.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {

void ReadValue(const Data& data, ClipField& field, const ReadContext& context) {
    field.clip = data.IsText() ? context.assets.Require<AnimationClip>(data.AsText())
                               : AnimationClip::FromData(data, context.assets);
    // Built only for the DataError that it throws when the clip does not fit the node, then
    // dropped.
    const ClipBinding trial(field.clip, context.node);
}

AnimationState* ClipPlayer::FindState(std::string_view name) {
    const auto found = std::ranges::find(m_states, name, &AnimationState::Name);
    return found != m_states.end() ? &*found : nullptr;
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
    // Compares clips, not names: two clips may share a name, and FindState then gives the first.
    if (!clip || std::ranges::find(m_states, clip, &AnimationState::Clip) != m_states.end())
        return;
    if (!m_default.clip)
        m_default.clip = clip;
    m_clips.push_back({clip});
    // Growing a deque at its end leaves references to its elements valid, which Advance relies on
    // when a callback adds a clip.
    m_states.emplace_back(std::move(clip));
}

bool ClipPlayer::SetClip(std::string_view name) {
    const AnimationState* state = FindState(name);
    if (state)
        m_default.clip = state->Clip();
    return state != nullptr;
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(m_states, &AnimationState::IsPlaying);
}

void ClipPlayer::Stop() {
    std::ranges::for_each(m_states, Rewind);
}

void ClipPlayer::Sample() {
    // The count is taken first, so a state added meanwhile is not shown in this pass.
    for (std::size_t i = 0, count = m_states.size(); i < count; ++i)
        if (m_states[i].m_playing)
            Show(m_states[i]);
}

void ClipPlayer::Describe(Fields& fields) {
    fields.Add("clip", m_default);
    fields.Add("clips", m_clips);
    fields.Add("playOnEnable", m_playOnEnable);
}

void ClipPlayer::OnCreate() {
    // The list is emptied first because AddClip appends to it, which would upset a loop over the
    // list itself.
    for (const ClipField& field : std::exchange(m_clips, {}))
        AddClip(field.clip);
    // Changes nothing when no "clip" was given, as the default is then the first of the list or
    // null.
    AddClip(m_default.clip);
}

void ClipPlayer::OnEnable() {
    const auto state = std::ranges::find(m_states, m_default.clip, &AnimationState::Clip);
    // A clip that was started while the node was hidden comes before the default.
    if (m_playOnEnable && state != m_states.end() && !IsPlaying())
        Start(*state, true);
}

void ClipPlayer::OnDisable() {
    Stop();
    // Covers stopped states too, since a finished clip leaves its shift in place.
    std::ranges::for_each(m_states, Release);
}

void ClipPlayer::Start(AnimationState& state, bool stopAllLayers) {
    for (AnimationState& other : m_states) {
        if (&other != &state && (stopAllLayers || other.layer == state.layer)) {
            Rewind(other);
            Release(other);
        }
    }
    // Only a state that was not playing counts as just started, so starting it again midway does
    // not repeat the events at its present time.
    state.m_justStarted |= !std::exchange(state.m_playing, true);
    Show(state);
}

void ClipPlayer::Advance(float seconds) {
    std::vector<AnimationEvent> due;
    // By index: showing a node runs its callbacks, which may add clips.
    for (std::size_t i = 0, count = m_states.size(); i < count; ++i) {
        AnimationState& state = m_states[i];
        if (!state.m_playing)
            continue;
        const AnimationClip& clip = *state.m_clip;
        const PlayheadMove move(clip.GetWrapMode(), clip.Length(), state.time, seconds * state.speed,
                                std::exchange(state.m_justStarted, false));
        // Collected here and called after the loop, when all playing states have moved on. A
        // handler may destroy this player, hence the check before each call.
        std::ranges::move(move.Passed(clip.Events()), std::back_inserter(due));
        state.time = move.End();
        Show(state);
        // Rewound after Show, so the nodes keep the last pose: from 0.9 in a 1 second clip, 0.2
        // more shows 1 and then sets the time to 0.
        if (clip.GetWrapMode() == WrapMode::Once && move.Completes())
            Rewind(state);
    }
    for (const AnimationEvent& event : due)
        if (IsAlive())
            GetNode().CallMethod(event.name, event.argument);
}

void ClipPlayer::ForgetBindings() {
    for (AnimationState& state : m_states) {
        // Must come before the binding is dropped, as it alone knows what it added.
        Release(state);
        state.m_binding = nullptr;
    }
}

void ClipPlayer::Show(AnimationState& state) {
    if (!state.m_binding) {
        // Stays stopped when the clip does not fit, so that the error is not repeated every frame.
        state.m_playing = false;
        state.m_binding = std::make_shared<ClipBinding>(state.m_clip, GetNode());
        state.m_playing = true;
    }
    // Held: a callback of a node that it shows may drop the binding.
    const std::shared_ptr<ClipBinding> binding = state.m_binding;
    // The time may lie outside the clip: a pingPong state at 3 with length 2 shows 1.
    binding->Apply(Wrapped(state.m_clip->GetWrapMode(), state.time, state.m_clip->Length()));
}

void ClipPlayer::Rewind(AnimationState& state) {
    // The binding is kept, so starting again needs no new lookup.
    state.m_playing = false;
    state.time = 0;
}

void ClipPlayer::Release(AnimationState& state) {
    if (state.m_binding)
        state.m_binding->Release();
}

} // namespace engine
