#pragma once

#include "engine/animation/clip/AnimationClip.h"
#include "engine/scene/Component.h"

#include <deque>

namespace engine {

class ClipBinding;
struct ReadContext;

/// How one clip stands in one player.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationClip> clip) : m_clip(std::move(clip)) {}

    const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
    const std::string& Name() const { return m_clip->Name(); }
    bool IsPlaying() const { return m_playing; }

    /// Seconds into the clip. Playing goes on from here; stopping or finishing sets it back to 0.
    float time = 0;
    /// Negative plays backward.
    float speed = 1;
    /// Clips on different layers can play together.
    int layer = 0;

private:
    friend class ClipPlayer;

    std::shared_ptr<AnimationClip> m_clip;
    std::shared_ptr<ClipBinding> m_binding;
    bool m_playing = false;
    bool m_justStarted = false;
};

/// A field that holds a clip, given by its name or written in place, and checked against the component's node.
struct ClipField {
    std::shared_ptr<AnimationClip> clip;
};
void ReadValue(const Data& data, ClipField& field, const ReadContext& context);

/// What Animation and Animator share: clips with a state each, of which the default one starts over whenever the node
/// is shown.
///
/// Fields: "clip" (the default), "clips" (more; the first is the default when there is no "clip"), "playOnEnable".
class ClipPlayer : public Component {
public:
    /// In the order in which the clips were given; a state stays where it is.
    std::deque<AnimationState>& States() { return m_states; }
    /// Null when no clip has that name.
    AnimationState* FindState(std::string_view name);
    void AddClip(std::shared_ptr<AnimationClip> clip);

    /// The default clip, or null.
    const std::shared_ptr<AnimationClip>& GetClip() const { return m_default.clip; }
    /// Makes one of its clips the default; false when none has that name.
    bool SetClip(std::string_view name);

    bool IsPlaying() const;
    /// Stops and rewinds all clips; the nodes stay as they are.
    void Stop();
    /// Shows the playing clips at their times now.
    void Sample();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Stops the others on its layer, or on all layers, and plays it from its time.
    void Start(AnimationState& state, bool stopAllLayers);
    void Advance(float seconds);
    void ForgetBindings();

private:
    void Show(AnimationState& state);
    static void Rewind(AnimationState& state);
    static void Release(AnimationState& state);

    ClipField m_default;
    std::vector<ClipField> m_clips;
    bool m_playOnEnable = true;
    std::deque<AnimationState> m_states;
};

} // namespace engine
