#include "standins/server/table/TurnClock.h"

#include <algorithm>

namespace billiards::server {
namespace {

constexpr int kLeastSecondsAfterLogin = 5;

} // namespace

void TurnClock::Announce(Time now) {
    m_announced = now;
    m_started.reset();
}

void TurnClock::Start(Time now) {
    if (!m_started)
        m_started = now;
}

std::chrono::duration<double> TurnClock::Elapsed(Time now, double speed) const {
    const auto allowance = std::chrono::duration_cast<Time::duration>(m_settings.replayAllowance / speed);
    const Time latestStart = m_announced + allowance;
    return now - std::min(m_started.value_or(latestStart), latestStart);
}

bool TurnClock::HasRunOut(Time now, bool shooterIsOnline) const {
    const std::chrono::seconds turn(m_settings.seconds);
    // A busy machine may not reach the speed asked for, so a shooter who is there gets the whole turn in real time,
    // or more where the clients run slower than that.
    if (shooterIsOnline) {
        const double slowest = std::min(m_settings.speed, 1.0);
        return Elapsed(now, slowest) * slowest >= turn + m_settings.grace;
    }
    return Elapsed(now, m_settings.speed) * m_settings.speed >= turn;
}

int TurnClock::SecondsLeft(Time now) const {
    const double left = m_settings.seconds - Elapsed(now, m_settings.speed).count() * m_settings.speed;
    return static_cast<int>(std::min<double>(std::max<double>(left, kLeastSecondsAfterLogin), m_settings.seconds));
}

} // namespace billiards::server
