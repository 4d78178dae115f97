#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// Calls back once after a delay, then removes itself from its node.
class DelayFunc final : public Component {
public:
    /// Replaces a pending callback and restarts the delay, in game seconds.
    void SetCallBack(std::function<void()> call, float time) {
        CancelCalls();
        CallAfter(time, [this, callBack = std::move(call)] {
            if (callBack)
                callBack();
            Destroy();
        });
    }
};

} // namespace billiards
