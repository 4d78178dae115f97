#pragma once

#include "eightball/protocol/wire/EightBallRack.h"
#include "standins/server/table/Shot.h"

#include <string_view>

namespace billiards::server::eightball {

constexpr BallSet kSmallBalls = BallRange(1, 7);
constexpr BallSet kEight = Ball(8);
constexpr BallSet kBigBalls = BallRange(9, 15);
constexpr BallSet kObjectBalls = kSmallBalls | kEight | kBigBalls;

/// Every foul gives the ball in hand anywhere, the break's too: the rules panel says so, and draws no line.
enum class CueBall { AsItLies, Break, Anywhere };
/// The fouls that the rules panel lists, and the 8 early, which loses.
enum class Foul { None, NoContact, WrongBallFirst, Scratch, NoCushion, EarlyEight, TimeOut };

/// Empty for no foul.
std::string_view NameOf(Foul foul);

/// The game as it stands before a shot.
struct State {
    BallSet onTable = kObjectBalls;
    int shooter = 0;
    /// The seat that owns balls 1 to 7; nobody while the table is open.
    int smallOwner = kNobody;
    CueBall cueBall = CueBall::Break;
    /// Balls of the shooter's group potted in this visit.
    int streak = 0;
    /// What the shooter has just potted on the break; it joins the streak if the next shot settles the groups.
    BallSet pottedOnBreak = 0;
};

struct Verdict {
    State next;
    Foul foul = Foul::None;
    /// The shooter's streak with this shot, also when it ends the visit.
    int streak = 0;
    bool rackAgain = false;
    int winner = kNobody;
};

Verdict Judge(const State& state, const Shot& shot);
Verdict JudgeTimeOut(const State& state);

using Rack = EightBallRack;

} // namespace billiards::server::eightball
