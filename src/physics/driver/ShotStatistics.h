#pragma once

#include <cstdint>
#include <string>

namespace billiards {

/// What the shots of one game cost to simulate and to send. Ticks are 100 ns of wall time.
class ShotStatistics {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10000;

    void Add(std::int64_t totalTicks, std::int64_t steppingTicks, std::int64_t messageBytes);

    std::int64_t TotalBytes() const { return m_lTotalDataByte; }
    /// A summary line, then a line for each shot; empty before the first.
    std::string Text() const;

private:
    std::int64_t m_lTotalDataByte = 0;
    std::int64_t m_lMinTimeOneSimulate = 0;
    std::int64_t m_lMaxTimeOneSimulate = 0;
    std::int64_t m_lTotleSimulateTime = 0;
    int m_iSimulateCount = 0;
    std::string m_strTestText;
};

} // namespace billiards
