/*
 * Judges one finished shot or a timed-out turn and works out the foul, the streak, a possible
 * winner and the state for the next shot. Legality is read from the table as it was before the
 * shot, the streak from the groups as they are after it. Nothing is kept between calls.
 */
#include "standins/server/eightball/EightBallRules.h"

#include <array>
#include <bit>

namespace billiards::server::eightball {
namespace {

BallSet GroupOf(int seat, int smallOwner) {
    if (smallOwner == kNobody)
        return 0;
    return seat == smallOwner ? kSmallBalls : kBigBalls;
}

// While the table is open, one cleared group is enough, whichever it is.
bool IsOnTheEight(const State& state) {
    if (state.smallOwner == kNobody)
        return !(state.onTable & kSmallBalls) || !(state.onTable & kBigBalls);
    return !(state.onTable & GroupOf(state.shooter, state.smallOwner));
}

BallSet LegalFirstContacts(const State& state) {
    if (state.smallOwner == kNobody)
        return IsOnTheEight(state) ? kObjectBalls : kSmallBalls | kBigBalls;
    return IsOnTheEight(state) ? kEight : GroupOf(state.shooter, state.smallOwner);
}

// The order decides which foul is named when a shot commits several: a wrong first contact that
// also pots the cue ball is WrongBallFirst.
Foul FindFoul(const State& state, const Shot& shot) {
    if (shot.firstHit == 0)
        return Foul::NoContact;
    if (!(Ball(shot.firstHit) & LegalFirstContacts(state)))
        return Foul::WrongBallFirst;
    if (shot.potted & kCueBall)
        return Foul::Scratch;
    return shot.potted || shot.cushioned ? Foul::None : Foul::NoCushion;
}

// On every shot after the break, wherever the cue ball was put: the first ball potted decides, if the cue ball hit one
// of its group first. The clients announce the groups as the ball drops, so a scratch that follows does not undo them.
int SmallOwnerAfter(const State& state, const Shot& shot) {
    if (state.smallOwner != kNobody || state.cueBall == CueBall::Break)
        return state.smallOwner;
    if ((Ball(shot.firstHit) & kSmallBalls) && (shot.potted & kSmallBalls))
        return state.shooter;
    if ((Ball(shot.firstHit) & kBigBalls) && (shot.potted & kBigBalls))
        return Opponent(state.shooter);
    return kNobody;
}

State PassTurn(State state, CueBall cueBall) {
    state.shooter = Opponent(state.shooter);
    state.cueBall = cueBall;
    state.streak = 0;
    state.pottedOnBreak = 0;
    return state;
}

Verdict JudgeEightDown(const State& state, Verdict verdict) {
    // The 8 on the break decides nothing: a fresh State brings back the full rack and the open
    // table, and after a foul the opponent breaks.
    if (state.cueBall == CueBall::Break) {
        verdict.next = {.shooter = verdict.foul == Foul::None ? state.shooter : Opponent(state.shooter)};
        verdict.rackAgain = true;
        return verdict;
    }
    // `state` still holds the balls that fell with this shot, so potting the last of the group
    // together with the 8 is early.
    if (!IsOnTheEight(state))
        verdict.foul = Foul::EarlyEight;
    if (verdict.foul == Foul::None) {
        verdict.winner = state.shooter;
        ++verdict.streak;
    } else {
        verdict.winner = Opponent(state.shooter);
    }
    return verdict;
}

} // namespace

std::string_view NameOf(Foul foul) {
    // In the order of Foul, whose values are the indices.
    constexpr std::array kNames{"",           "no-contact",  "wrong-ball-first", "scratch",
                                "no-cushion", "early-eight", "time-out"};
    return kNames.at(static_cast<std::size_t>(foul));
}

Verdict Judge(const State& state, const Shot& shot) {
    const bool isBreak = state.cueBall == CueBall::Break;
    Verdict verdict{.next = state, .foul = FindFoul(state, shot), .streak = state.streak};
    State& next = verdict.next;
    next.onTable &= ~shot.potted;
    next.smallOwner = SmallOwnerAfter(state, shot);

    const BallSet group = GroupOf(state.shooter, next.smallOwner);
    // Potting 2, 5 and 12 on the break, then hitting and potting 3, gives the shooter the small
    // balls: of 2, 3, 5 and 12, three are small, so the streak grows by 3.
    if (verdict.foul == Foul::None)
        verdict.streak += std::popcount((shot.potted | state.pottedOnBreak) & group);

    if (shot.potted & kEight)
        return JudgeEightDown(state, verdict);

    // A foul ends the visit whatever fell. Otherwise any object ball prolongs it while the table
    // is open, and later only one of the shooter's group.
    if (verdict.foul != Foul::None) {
        next = PassTurn(next, CueBall::Anywhere);
    } else if (shot.potted & (group ? group : kObjectBalls)) {
        next.cueBall = CueBall::AsItLies;
        next.streak = verdict.streak;
        next.pottedOnBreak = isBreak ? shot.potted : 0;
    } else {
        next = PassTurn(next, CueBall::AsItLies);
    }
    return verdict;
}

Verdict JudgeTimeOut(const State& state) {
    return {.next = PassTurn(state, state.cueBall == CueBall::Break ? CueBall::Break : CueBall::Anywhere),
            .foul = Foul::TimeOut,
            .streak = state.streak};
}

} // namespace billiards::server::eightball
