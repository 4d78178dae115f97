/*
 * Counts each due time from the one before, not from the moment of waking, so that small
 * oversleeps do not add up.
 */
#include "engine/app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

double FramePacer::WaitForFrame(double framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    constexpr std::chrono::milliseconds kLongestCatchUp{30};
    // After a long stall the due time is at most 30 ms back, so only a few frames are hurried.
    m_due = std::max(m_due + std::chrono::duration_cast<Time::duration>(Seconds(1 / framesPerSecond)),
                     Time::now() - kLongestCatchUp);
    std::this_thread::sleep_until(m_due);
    const Time::time_point now = Time::now();
    return Seconds(now - std::exchange(m_lastFrame, now)).count();
}

} // namespace engine
