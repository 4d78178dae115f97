#pragma once

#include <cstdint>

namespace engine {

/// The one clock. It moves only when it is advanced, once a frame, so tests and fast runs can drive it.
/// RealTime and the calendar times may be read from any thread.
class Clock {
public:
    /// A frame that took longer than this counts as this long in game time.
    static constexpr float kMaxFrameSeconds = 1.0f / 3;

    /// Game seconds of this frame: its real length, capped, times the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Game seconds since the start.
    static double Time();
    /// Real seconds since the start, pauses included.
    static double RealTime();
    static std::int64_t FrameCount();

    static void SetTimeScale(float scale);

    /// Seconds since 1970-01-01 00:00 UTC.
    static double UtcSeconds();
    /// Seconds since 1970-01-01 00:00 on the local wall clock.
    static double LocalSeconds();
    static void SetUtcSeconds(double seconds);

    /// Begins a new frame. World::Step calls this.
    static void Advance(double realSeconds);
    /// Back to time 0, scale 1 and the system's date.
    static void Reset();
};

/// Measures the machine's own time, for work budgets and statistics; the Clock's speed does not affect it.
class Stopwatch {
public:
    double Seconds() const { return static_cast<double>(Now() - m_start) * 1e-9; }
    /// In units of 100 ns.
    std::int64_t Ticks() const { return (Now() - m_start) / 100; }
    void Restart() { m_start = Now(); }

private:
    static std::int64_t Now();

    std::int64_t m_start = Now();
};

} // namespace engine
