/*
 * Keeps running totals of simulation time and message size, and a line of text for each shot as it
 * is added; Text puts the summary in front.
 */
#include "physics/driver/ShotStatistics.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {

void ShotStatistics::Add(std::int64_t totalTicks, std::int64_t steppingTicks, std::int64_t messageBytes) {
    m_lTotalDataByte += messageBytes;
    // The first shot sets the minimum, as the initial 0 would otherwise never be beaten.
    m_lMinTimeOneSimulate = m_iSimulateCount == 0 ? totalTicks : std::min(m_lMinTimeOneSimulate, totalTicks);
    m_lMaxTimeOneSimulate = std::max(m_lMaxTimeOneSimulate, totalTicks);
    m_lTotleSimulateTime += totalTicks;
    ++m_iSimulateCount;
    m_strTestText += fmt::format("time:{}ms byte:{:.2f}kb  real:{}ms\n", totalTicks / kTicksPerMillisecond,
                                 messageBytes / 1024.0f, steppingTicks / kTicksPerMillisecond);
}

std::string ShotStatistics::Text() const {
    if (m_iSimulateCount == 0)
        return {};
    // The early return also keeps the average from dividing by zero. Whole divisions drop
    // fractions: shots of 120000 and 135000 ticks average 127500, shown as 12ms.
    return fmt::format("totle:{:.2f}kb mintime:{}ms maxtime{}ms avgtime{}ms\n{}", m_lTotalDataByte / 1024.0f,
                       m_lMinTimeOneSimulate / kTicksPerMillisecond, m_lMaxTimeOneSimulate / kTicksPerMillisecond,
                       m_lTotleSimulateTime / m_iSimulateCount / kTicksPerMillisecond, m_strTestText);
}

} // namespace billiards
