#pragma once

#include <chrono>

namespace engine {

/// Spaces frames out in the machine's own time.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began. A late frame is made up for
    /// by shorter sleeps, but a long stall is forgiven.
    double WaitForFrame(double framesPerSecond);

private:
    using Time = std::chrono::steady_clock;

    Time::time_point m_lastFrame = Time::now();
    Time::time_point m_due = m_lastFrame;
};

} // namespace engine
