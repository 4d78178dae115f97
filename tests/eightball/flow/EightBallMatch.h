/*
 * Adds the rules of eight-ball to the match fixture: ways to reach an own turn, a win or a loss in
 * a few staged shots, access to the running game and stick, and the paths of the result and search
 * screens.
 */
#pragma once

#include "eightball/protocol/EB_TableItem.h"
#include "lobby/wire/TableMessages.h"
#include "match/view3d/Scene3D.h"
#include "match/view3d/Stick3D.h"
#include "shell/data/GDUtil.h"
#include "shell/host/AppBackCocosManager.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards::flow_test {

using testing::ElementsAre;
using testing::IsEmpty;

class EightBallMatch : public MatchFixture {
public:
    explicit EightBallMatch(std::string accounts = "eight-ball") : MatchFixture(std::move(accounts)) {}

    /// The opponent's break pots nothing and leaves the player an open table.
    void StartAtOwnTurn() {
        StartGame(Breaker::Opponent);
        OpponentPlays({.firstHit = 1, .moved = {{0, {-0.3f, 0.2f}}}});
    }
    /// The opponent pots the 8 too early. Runs until the result's buttons are there.
    void WinAtOnce() {
        // Potting the 1 gives the opponent the low balls and another shot. The 8 then falls with 2
        // to 7 still up, which loses the game.
        StartGame(Breaker::Opponent);
        OpponentPlays({.firstHit = 1, .potted = {1}});
        OpponentPlays({.firstHit = 2, .potted = {8}});
        AwaitShown(kPlayAgain);
    }
    /// The player does.
    void LoseAtOnce() {
        StartAtOwnTurn();
        Pot(8);
        AwaitShown(kPlayAgain);
    }

    // Dereferenced unchecked, so the table must already exist.
    static EB_TableItem& Game() { return *EB_TableItem::Instance(); }
    static Stick3D& Stick() { return *Scene3D::Instance()->GetTable()->GetStick(); }
    // The stick lies behind the cue ball, so the way from it to the ball is the aim.
    static Vector3 AimDirection() { return (PositionOf(kCueBallId) - Stick().Position()).Normalized(); }

    static constexpr const char* kPlayAgain = "GameResult_Layer/root/Btn_Layer/again";
    static constexpr const char* kVictory = "GameResult_Layer/root/icon_victory";
    static constexpr const char* kDefeat = "GameResult_Layer/root/icon_lose";
    static constexpr const char* kSearching = "Matching/BgTime";
};

} // namespace billiards::flow_test
