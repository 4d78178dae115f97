#pragma once

#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/scene/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// An animation as it was set playing.
struct TrackEntry {
    std::string animation;
    int trackIndex = 0;
    bool loop = false;
    float duration = 0;
};

/// Shows a skeleton around its node's origin and plays one of its animations at a time, in game time, while shown.
///
/// Fields: "skeleton", "animation" (the starting one), "loop", "timeScale", "skeletonScale".
class SkeletonGraphic : public Graphic {
public:
    const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return m_data; }
    /// Null shows nothing. Initialises the graphic anew.
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    /// Back to the setup pose, then plays the starting animation if the skeleton has it.
    void Initialize();

    const std::string& GetStartingAnimation() const { return m_startingAnimation; }
    bool GetStartingLoop() const { return m_startingLoop; }

    /// Replaces what plays; one that does not loop keeps its last pose. False, and no change, for an unknown name.
    bool SetAnimation(int trackIndex, std::string_view name, bool loop);
    /// Ends what plays and shows the setup pose.
    void ClearTracks();
    /// Empty in the setup pose.
    const std::optional<TrackEntry>& Current() const { return m_current; }
    /// In seconds; 0 when the skeleton or the animation is missing.
    float DurationOf(std::string_view name) const;

    void SetTimeScale(float scale) { m_timeScale = scale; }
    /// -1 on an axis mirrors.
    Vector2 GetSkeletonScale() const { return m_skeletonScale; }
    void SetSkeletonScale(Vector2 scale);

    Event<const TrackEntry&> onStart;
    /// Another animation takes its place; its onEnd follows.
    Event<const TrackEntry&> onInterrupt;
    /// It is no longer the current one.
    Event<const TrackEntry&> onEnd;
    /// It has played through; every round, when it loops.
    Event<const TrackEntry&> onComplete;
    Event<const TrackEntry&, const AnimationEvent&> onEvent;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

protected:
    void BuildMesh(UIMesh& mesh) override;

private:
    std::shared_ptr<SkeletonData> m_data;
    std::string m_startingAnimation;
    bool m_startingLoop = false;
    float m_timeScale = 1;
    Vector2 m_skeletonScale{1, 1};

    std::optional<TrackEntry> m_current;
    float m_time = 0;
    bool m_justStarted = false;
    bool m_finished = false;
};

} // namespace engine
