/*
 * Judges one shot, or a time-out, as a step from a state to a verdict that holds the state after
 * it. Judge finds the balls on, names the foul, moves the balls, then awards the points and keeps
 * or passes the turn. Ball sets are bit masks by ball id with the colours above the reds, and the
 * arithmetic on values relies on that.
 */
#include "standins/server/snooker/SnookerRules.h"

#include <algorithm>
#include <bit>

namespace billiards::server::snooker {
namespace {

constexpr int kBlackId = kLastColourId;
constexpr int kLeastPenalty = 4;
constexpr int kColourIdLessValue = 9;

int HighestValue(BallSet balls) {
    // The highest bit is the dearest colour: for black, ball 16, the width is 17, and 17 - 1 - 9
    // is 7.
    if (balls & kColours)
        return static_cast<int>(std::bit_width(balls)) - 1 - kColourIdLessValue;
    return balls & kReds ? 1 : 0;
}

/// The balls that may be struck first and potted. The first colour struck counts as the nominated one.
BallSet BallsOn(Target target, int firstHit) {
    switch (target) {
    case Target::Red: return kReds;
    // A red struck first leaves the set empty, so FindFoul calls it the wrong ball.
    case Target::AnyColour: return Ball(firstHit) & kColours;
    default: return Ball(static_cast<int>(target) + kColourIdLessValue);
    }
}

Foul FindFoul(BallSet on, const Shot& shot) {
    if (shot.firstHit == 0)
        return Foul::NoContact;
    if (!(Ball(shot.firstHit) & on))
        return Foul::WrongBallFirst;
    if (shot.potted & kCueBall)
        return Foul::InOff;
    return shot.potted & ~on ? Foul::WrongBallPotted : Foul::None;
}

/// A red while there are any, then the lowest colour left.
Target LowestTarget(BallSet onTable) {
    if (onTable & kReds)
        return Target::Red;
    // A bare table has no lowest bit; the cap turns that into Black, which is the target a tie
    // needs.
    return static_cast<Target>(std::min(std::countr_zero(onTable), kBlackId) - kColourIdLessValue);
}

void PassTurn(State& state) {
    state.shooter = Opponent(state.shooter);
    state.target = LowestTarget(state.onTable);
}

/// A pot or a foul on the last black ends the frame, unless it leaves the scores level.
void SettleLastBlack(int shooter, Verdict& verdict) {
    State& next = verdict.next;
    if (next.scores[0] != next.scores[1]) {
        verdict.winner = next.scores[0] > next.scores[1] ? 0 : 1;
        return;
    }
    verdict.tie = true;
    verdict.respotted = Ball(kBlackId);
    next.onTable = Ball(kBlackId);
    next.shooter = Opponent(shooter);
    next.cueBall = CueBall::InTheD;
}

} // namespace

std::string_view NameOf(Foul foul) {
    constexpr std::array kNames{"", "no-contact", "wrong-ball-first", "in-off", "wrong-ball-potted", "time-out"};
    return kNames.at(static_cast<std::size_t>(foul));
}

Verdict Judge(const State& state, const Shot& shot) {
    const BallSet on = BallsOn(state.target, shot.firstHit);
    Verdict verdict{.next = state, .foul = FindFoul(on, shot)};
    State& next = verdict.next;

    const bool coloursStayDown = state.target >= Target::Yellow && verdict.foul == Foul::None;
    // The colour potted after the last red still comes back, as the target is then AnyColour;
    // colours stay down only once they are taken in order.
    verdict.respotted = coloursStayDown ? 0 : shot.potted & kColours;
    next.onTable &= ~shot.potted | verdict.respotted;
    next.cueBall = shot.potted & kCueBall ? CueBall::InTheD : CueBall::AsItLies;

    if (verdict.foul != Foul::None) {
        // Blue struck first with a red on costs 5; yellow costs the least penalty, 4.
        verdict.points = std::max(kLeastPenalty, HighestValue(on | Ball(shot.firstHit) | shot.potted));
        next.scores[Opponent(state.shooter)] += verdict.points;
        PassTurn(next);
    } else if (shot.potted) {
        // The balls of a legal pot are of equal value: two reds make 2 times 1, a colour once its
        // value.
        verdict.points = std::popcount(shot.potted) * HighestValue(shot.potted);
        next.scores[state.shooter] += verdict.points;
        next.target = state.target == Target::Red ? Target::AnyColour : LowestTarget(next.onTable);
    } else {
        PassTurn(next);
    }

    if (state.target == Target::Black && verdict.points > 0)
        SettleLastBlack(state.shooter, verdict);
    return verdict;
}

Verdict JudgeTimeOut(const State& state) {
    Verdict verdict{.next = state, .foul = Foul::TimeOut, .points = kLeastPenalty};
    // The cue ball keeps its state, so one in hand is still in hand for the next player.
    verdict.next.scores[Opponent(state.shooter)] += verdict.points;
    PassTurn(verdict.next);
    return verdict;
}

} // namespace billiards::server::snooker
