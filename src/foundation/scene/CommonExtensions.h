#pragma once

#include "engine/scene/Node.h"
#include "foundation/scene/NodeTimer.h"

namespace billiards {

/// Timers and removals on scene nodes.
struct CommonExtensions {
    using Timer = NodeTimer;
    using CallBack_OnTimer = NodeTimer::CallBack_OnTimer;

    /// Removes its node after a delay, unless the node is hidden first.
    class AutoRemoveSceneNode final : public Component {
    public:
        void SetDelayTime(float fTime) { StartRoutine(DelayToAutoRemove(fTime)); }

    private:
        Routine DelayToAutoRemove(float duration);
    };

    /// Replaces the node's one timer callback.
    static void InitTimer_CallBack(Node& node, CallBack_OnTimer callback);
    /// The node's timer component, added when it has none.
    static Timer& CheckTimerComponent(Node& node);
    /// See NodeTimer.
    static bool SetTimer(Node& node, int iTimerID, float fTimeITv, int iLoopCount);
    static void KillTimer(Node& node, int iTimerID);
    static void KillAllTimer(Node& node);

    static void AutoRemoveAfter(Node& node, float fDelayTime);

    /// Hides the direct children at once and destroys them at the end of the frame.
    static void RemoveAllChildren(Node& parent);
    /// Only those that carry a T.
    template <class T>
    static void RemoveAllChildren(Node& parent) {
        for (const Handle<Node>& child : parent.Children()) {
            if (child && child->GetComponent<T>())
                Remove(*child);
        }
    }

private:
    static void Remove(Node& node);
};

} // namespace billiards
