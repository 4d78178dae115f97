#pragma once

#include "foundation/scene/NodeTimer.h"
#include "foundation/scene/TransformUtil.h"

namespace billiards {

/// What the billiards panels have in common: they find their parts by path, and their timers stop when they hide.
class BLD_Panel : public Component {
public:
    bool IsShown() const { return GetNode().IsActive(); }
    virtual void Hide() { GetNode().SetActive(false); }

protected:
    /// A part that is missing is logged, and using its empty handle throws.
    Handle<Node> Part(std::string_view path) const { return TransformUtil::getChildTrans(*this, path); }
    template <class T>
    Handle<T> Part(std::string_view path) const {
        return TransformUtil::getComponent<T>(*this, path);
    }

    /// Calls the handler when the button at `path` is tapped.
    void BindButton(std::string_view path, std::function<void()> handler);
    /// The button sound, then Hide.
    void OnClick_Close();

    /// Restarts the panel's one timer; a loop count of 0 is endless.
    void StartTimer(float seconds, int loopCount = 1);
    void StopTimer();
    virtual void OnTimer() {}
};

} // namespace billiards
