#pragma once

#include "engine/scene/Handle.h"
#include "physics/ball/Keyframes.h"

namespace engine {
class Node;
}

namespace billiards {

class ReplaySounds;

/// Moves the visible twin of a physics ball. Without one it does nothing.
class BallReplay {
public:
    /// Scales the model to the radius.
    void SetTarget(Handle<Node> target, float radius);
    Handle<Node> Target() const { return m_goTargetBall; }
    void Show(bool visible, Vector3 position, const Quaternion& rotation) const;

    /// Goes back to time 0; a ball that takes no part in the shot is left alone until the next one.
    void Rewind(bool takesPart);
    /// Shows the pose at `time` and adds the sounds passed since the last call. True, once, when the keyframes are
    /// `complete` and the last of them has been reached.
    bool Advance(Keyframes::View frames, float time, bool complete, ReplaySounds& sounds);

private:
    Handle<Node> m_goTargetBall;
    bool m_bSyncTargetByTime = false;
    float m_fLastSyncTime = 0;
};

} // namespace billiards
