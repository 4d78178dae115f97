#pragma once

#include "physics/table/TableMeasures.h"
#include "standins/server/table/Shot.h"

#include <array>
#include <string_view>

namespace billiards::server::snooker {

constexpr BallSet kReds = BallRange(1, 10);
constexpr BallSet kColours = BallRange(kFirstColourId, kLastColourId);

/// The ball on; once the colours are taken in order, its value.
enum class Target { Red, AnyColour, Yellow, Green, Brown, Blue, Pink, Black };
enum class CueBall { AsItLies, BreakOff, InTheD };
enum class Foul { None, NoContact, WrongBallFirst, InOff, WrongBallPotted, TimeOut };

/// Empty for no foul.
std::string_view NameOf(Foul foul);

/// The frame as it stands before a shot.
struct State {
    BallSet onTable = kReds | kColours;
    int shooter = 0;
    Target target = Target::Red;
    CueBall cueBall = CueBall::BreakOff;
    std::array<int, kSeatCount> scores{};
};

struct Verdict {
    State next;
    Foul foul = Foul::None;
    /// What the shooter scored or, on a foul, gave away.
    int points = 0;
    /// The colours that go back on their spots. No message says so: each client reaches the same answer by itself.
    BallSet respotted = 0;
    /// The scores are level after the last black, which is spotted again.
    bool tie = false;
    int winner = kNobody;
};

Verdict Judge(const State& state, const Shot& shot);
Verdict JudgeTimeOut(const State& state);

} // namespace billiards::server::snooker
