/*
 * Writes the local time as hours and minutes, rewritten each second by a routine.
 */
#include "match/panels/hud/MainUI_SysTime.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace billiards {

void MainUI_SysTime::ShowTime() {
    RefreshTime();
    // Ends the loop of an earlier call, so that repeated calls don't pile up.
    StopRoutines();
    StartRoutine(OnTimer_Refresh());
}

void MainUI_SysTime::RefreshTime() {
    const auto minutes = static_cast<std::int64_t>(Clock::LocalSeconds() / 60);
    // 1505 minutes give "01:05".
    GetNode().GetComponent<Text>()->SetText(fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60));
}

Routine MainUI_SysTime::OnTimer_Refresh() {
    for (;;) {
        co_await Wait::Seconds(1);
        RefreshTime();
    }
}

} // namespace billiards
