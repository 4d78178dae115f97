/*
 * Keeps one eight-ball game as a chain of verdicts: Judge and JudgeTimeOut replace the last one,
 * and the const methods describe the state it leads to.
 */
#pragma once

#include "standins/server/eightball/EightBallRules.h"
#include "standins/server/table/Referee.h"

namespace billiards::server::eightball {

class EightBallReferee final : public Referee {
public:
    // The breaker is the first shooter; the rest of the state starts from its defaults.
    EightBallReferee(const Seats& seats, int breaker, const Rack& rack)
        : m_seats(seats), m_rack(rack), m_verdict{.next = {.shooter = breaker}} {}

    Dialect GetDialect() const override;
    Standing GetStanding() const override;
    void Start() override;
    Ruling Judge(const Shot& shot, const Layout& layout) override;
    void JudgeTimeOut() override;
    Bytes TurnMessage(const TurnCall& call) const override;
    Bytes ResumeMessage(const Layout& layout, int tableId) const override;
    Bytes ResultMessage(const Settlement& settlement) const override;

private:
    Seats m_seats;
    Rack m_rack;
    /// The last verdict; its `next` is the present state.
    Verdict m_verdict;
    // The longest streak of each seat, starting at 0 and never lowered.
    std::array<std::int8_t, kSeatCount> m_bestStreaks{};
};

} // namespace billiards::server::eightball
