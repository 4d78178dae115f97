#pragma once

#include <cstdint>

namespace billiards::samples {

/// Counts the frames of one stretch of time after another. Times are in ticks of 100 ns.
class FrameRateWindow {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    explicit FrameRateWindow(std::int64_t lengthTicks) : m_lengthTicks(lengthTicks) {}

    void Restart(std::int64_t now) {
        m_startTicks = now;
        m_frameCount = 0;
    }
    void CountFrame(std::int64_t now) {
        ++m_frameCount;
        if (now - m_startTicks < m_lengthTicks)
            return;
        m_framesPerSecond = m_frameCount * kTicksPerSecond / (now - m_startTicks);
        Restart(now);
    }
    /// Of the last stretch that ended, rounded down.
    std::int64_t FramesPerSecond() const { return m_framesPerSecond; }

private:
    std::int64_t m_lengthTicks;
    std::int64_t m_startTicks = 0;
    std::int64_t m_frameCount = 0;
    std::int64_t m_framesPerSecond = 0;
};

} // namespace billiards::samples
