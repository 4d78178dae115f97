/*
 * Holds the engine's time as state that Advance moves on, and reads the system's clocks for the
 * starting date and the stopwatch. Real time and the calendar offset are atomics because other
 * threads may read them; the other figures are plain. Calendar time is the sum of those two, so it
 * runs at the Clock's speed.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace engine {
namespace {

std::int64_t Nanoseconds(clockid_t source) {
    timespec now{};
    clock_gettime(source, &now);
    return now.tv_sec * 1'000'000'000 + now.tv_nsec;
}

double SystemUtcSeconds() {
    return static_cast<double>(Nanoseconds(CLOCK_REALTIME)) * 1e-9;
}

struct FrameTimes {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double time = 0;
    std::int64_t count = 0;
};

FrameTimes g_frameTimes;
std::atomic<double> g_realTime = 0;
std::atomic<double> g_utcAtStart = SystemUtcSeconds();

} // namespace

float Clock::DeltaTime() {
    return g_frameTimes.delta;
}
float Clock::UnscaledDeltaTime() {
    return g_frameTimes.unscaledDelta;
}
double Clock::Time() {
    return g_frameTimes.time;
}
double Clock::RealTime() {
    return g_realTime;
}
std::int64_t Clock::FrameCount() {
    return g_frameTimes.count;
}
void Clock::SetTimeScale(float scale) {
    g_frameTimes.scale = std::max(scale, 0.0f);
}
double Clock::UtcSeconds() {
    return g_utcAtStart + g_realTime;
}
void Clock::SetUtcSeconds(double seconds) {
    g_utcAtStart = seconds - g_realTime;
}

double Clock::LocalSeconds() {
    const double utc = UtcSeconds();
    const auto whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset holds for that very date, summer time included: 7200 for a zone two hours ahead.
    return utc + static_cast<double>(local.tm_gmtoff);
}

void Clock::Advance(double realSeconds) {
    g_realTime = g_realTime + realSeconds;
    g_frameTimes.unscaledDelta = static_cast<float>(realSeconds);
    // The cap comes before the scale: a frame of 2 s at scale 0.5 adds about 0.167 s of game time.
    g_frameTimes.delta = std::min(g_frameTimes.unscaledDelta, kMaxFrameSeconds) * g_frameTimes.scale;
    g_frameTimes.time += g_frameTimes.delta;
    ++g_frameTimes.count;
}

void Clock::Reset() {
    g_frameTimes = {};
    g_realTime = 0;
    g_utcAtStart = SystemUtcSeconds();
}

std::int64_t Stopwatch::Now() {
    // This source also counts time spent suspended, and setting the system's date does not move
    // it.
    return Nanoseconds(CLOCK_BOOTTIME);
}

} // namespace engine
