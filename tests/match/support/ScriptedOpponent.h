#pragma once

#include "match/wire/ShotReport.h"
#include "standins/server/ServerSettings.h"
#include "standins/server/net/Peer.h"
#include "tests/match/support/MessageLink.h"

namespace billiards {

class PhysicsTable;

/// A shot that is made up, not simulated: the balls named glide straight to their ends.
struct StagedShot {
    /// 0 for a miss.
    int firstHit = 0;
    /// 0 is the cue ball.
    std::vector<int> potted;
    /// Where balls come to rest, by id; all others stay where they are.
    std::map<int, TablePoint> moved;
    /// Whether enough balls reach a cushion for any rule.
    bool reachesCushions = true;
};

/// The other player, as a bare connection to the server. It sits down and gets ready by itself; the rest is the test's.
class ScriptedOpponent {
public:
    /// Also logs in again after HangUp.
    void LogIn(const server::Account& account, int port);
    void HangUp() { m_link.reset(); }
    /// Reads what has arrived.
    void Pump();

    void Send(ByteView message) const { m_link.value().Send(message); }
    template <class Record>
    void Send(int type, const Record& record) const {
        Send(server::Compose(type, record));
    }
    void GetReady() const;
    void Aim(FloatPair direction) const;
    void PlaceCueBall(TablePoint place) const;
    void RequestShot(FloatPair spin = {}) const;
    /// Of a shot from the balls as they lie on `table`.
    Bytes ReportOf(const StagedShot& shot, const PhysicsTable& table) const;
    void Report(const StagedShot& shot, const PhysicsTable& table) const { Send(ReportOf(shot, table)); }
    void TimeOut() const;

    /// From 0; negative until it is seated.
    int Seat() const { return m_seat; }
    /// As its game's own records count.
    std::int8_t SeatField() const { return static_cast<std::int8_t>(m_seat + (m_playsSnooker ? 0 : 1)); }

    MessageLog received;

private:
    void Answer(int type, ByteView message);

    std::optional<MessageLink> m_link;
    int m_userId = 0;
    int m_seat = -1;
    bool m_playsSnooker = false;
};

} // namespace billiards
