#pragma once

#include "standins/server/snooker/SnookerRules.h"
#include "standins/server/table/Referee.h"

namespace billiards::server::snooker {

class SnookerReferee final : public Referee {
public:
    SnookerReferee(const Seats& seats, int breaker) : m_seats(seats), m_verdict{.next = {.shooter = breaker}} {}

    Dialect GetDialect() const override;
    Standing GetStanding() const override;
    void Start() override;
    Ruling Judge(const Shot& shot, const Layout& layout) override;
    void JudgeTimeOut() override;
    std::optional<Ending> OnOwnMessage(int seat, int type, ByteView message) override;
    Bytes TurnMessage(const TurnCall& call) const override;
    Bytes ResumeMessage(const Layout& layout, int tableId) const override;
    Bytes ResultMessage(const Settlement& settlement) const override;

private:
    /// An unbroken run of pots.
    struct Break {
        int points = 0;
        int balls = 0;
    };

    void AnnounceScores() const;
    std::array<std::uint8_t, kSeatCount> BreaksOnRecord() const;

    Seats m_seats;
    /// The last verdict; its `next` is the present state.
    Verdict m_verdict;
    /// The colours that the clients have re-spotted since the last report's poses.
    BallSet m_respotted = 0;
    Break m_break;
    std::array<Break, kSeatCount> m_best{};
};

} // namespace billiards::server::snooker
