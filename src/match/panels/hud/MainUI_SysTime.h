#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// Makes the text on its node a wall clock.
class MainUI_SysTime final : public Component {
public:
    /// Shows the local time, and keeps it up to date until the node is hidden.
    void ShowTime();

private:
    void RefreshTime();
    Routine OnTimer_Refresh();
};

} // namespace billiards
