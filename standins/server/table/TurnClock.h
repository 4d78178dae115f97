#pragma once

#include "standins/server/ServerSettings.h"

#include <optional>

namespace billiards::server {

/// The server's backstop for a turn. A working client reports its own time-out first.
class TurnClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit TurnClock(const TurnSettings& settings) : m_settings(settings) {}

    /// The turn has been announced; the clients may still be showing the last shot.
    void Announce(Time now);
    /// A client's clock has started. Only the first report of a turn counts.
    void Start(Time now);

    bool HasRunOut(Time now, bool shooterIsOnline) const;
    /// What to put on the clock of a client that has just come back.
    int SecondsLeft(Time now) const;

private:
    /// Real time since the clock started, or had to; negative before that.
    std::chrono::duration<double> Elapsed(Time now, double speed) const;

    const TurnSettings& m_settings;
    Time m_announced;
    std::optional<Time> m_started;
};

} // namespace billiards::server
