#pragma once

#include "standins/server/table/Referee.h"
#include "standins/server/table/TurnClock.h"

#include <memory>

namespace billiards::server {

class Journal;

/// One game from the rack to its ending, as far as both games run alike: turns, relays, time-outs and re-logins.
class Match {
public:
    /// Starts the game and announces its first turn. Both seats stay taken for as long as the match lives.
    Match(int tableId, const Seats& seats, std::unique_ptr<Referee> referee, const TurnSettings& settings,
          Journal& journal);

    /// Ignores what is out of turn or out of range, with a line in the journal; throws WireError for a short record or
    /// a bad shot report.
    void OnMessage(int seat, int type, ByteView message);
    void Tick();
    /// Brings a player who has logged in again up to the present turn.
    void Resume(int seat);
    /// The game is lost to the other seat, as a plain loss: neither a foul nor a concession.
    void Forfeit(int seat) { m_ending = Ending{Opponent(seat)}; }

    const std::optional<Ending>& GetEnding() const { return m_ending; }
    const Referee& GetReferee() const { return *m_referee; }
    const Layout& GetLayout() const { return m_layout; }
    int TimeOutsOf(int seat) const { return m_timeOuts[seat]; }

private:
    void OnShooterMessage(int type, ByteView message);
    void OnAim(ByteView message);
    void OnPlacement(ByteView message);
    void OnShotRequest(ByteView message);
    void OnShotReport(ByteView message);
    void OnTimeOut();
    void AnnounceTurn();
    /// Notes in the journal a message that is not acted on.
    void Ignore(int seat, int type, std::string_view reason) const;
    void Relay(ByteView message) const;
    bool IsShooter(int seatField) const { return seatField == m_standing.shooter + m_dialect.firstSeat; }

    int m_tableId;
    Seats m_seats;
    std::unique_ptr<Referee> m_referee;
    Referee::Dialect m_dialect;
    const TurnSettings& m_settings;
    Journal& m_journal;
    TurnClock m_clock;
    Standing m_standing{.shooter = kNobody};
    Layout m_layout;
    int m_shotOfVisit = 0;
    bool m_shotIsUnderWay = false;
    std::array<int, kSeatCount> m_timeOuts{};
    std::optional<Ending> m_ending;
};

} // namespace billiards::server
