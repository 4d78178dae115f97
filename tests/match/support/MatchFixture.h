#pragma once

#include "match/state/MatchTableItem.h"
#include "physics/PhysicsManager.h"
#include "shell/text/Tips.h"
#include "tests/match/support/ScriptedOpponent.h"
#include "tests/match/support/Wiretap.h"
#include "tests/support/ClientFixture.h"

#include <nlohmann/json.hpp>

namespace billiards {

/// The whole client in a match: against the real server, through a wiretap, with a scripted opponent.
///
///     StartGame(Breaker::Opponent);
///     OpponentPlays({.firstHit = 1, .potted = {3, 0}});
///     EXPECT_TRUE(IsOwnTurn());
///     Pot(5);
///
/// Whatever waits throws, and so fails the test, when its time runs out. Whatever plays a turn returns when the client
/// has opened the next turn or booked the result.
class MatchFixture : public ClientFixture {
public:
    enum class Breaker { Player, Opponent };
    static constexpr float kPotPower = 0.35f;

    /// The client is the account `accounts`-1 and the opponent `accounts`-2: "eight-ball", "snooker" or "private".
    explicit MatchFixture(std::string accounts);
    ~MatchFixture() override;

    // Getting to the table

    /// Launches the client, past the guide; runs no frame.
    void LaunchPlayer();
    void LaunchPlayer(KinetUserLoginDataDef login);
    /// Runs until the client sits at a table.
    void SeatPlayer();
    /// Runs until the opponent does. By default it is the account that the constructor names.
    void SeatOpponent(const std::string& account = {});
    /// Seats both and runs until the first turn is open.
    void StartGame(Breaker breaker);
    KinetUserLoginDataDef PlayerLogin();

    // Waiting

    void Await(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
    void AwaitShown(std::string_view path, double seconds = 30);
    /// Until some label shows that.
    void AwaitText(const std::string& text, double seconds = 30);
    void AwaitText(Tips tip, double seconds = 30);
    /// Does the action, and runs until the client has opened one more turn or booked a result.
    void UntilNextTurn(const std::function<void()>& action, double seconds = 60);

    // The opponent's moves

    void OpponentPlays(const StagedShot& shot);
    void OpponentTimesOut();

    // The player's moves, by finger

    void AimAtBall(int id);
    /// Only starts the shot.
    void PullAndRelease(float power);
    void Shoot(float power);
    void DragCueBallTo(TablePoint place);
    /// Lays the ball and the cue ball in line with a middle pocket, and aims. `kPotPower` then pots it.
    void LineUpPot(int id);
    void Pot(int id);
    /// Lays the two in line along the table and strikes the ball into the cushion, without a pot.
    void Hit(int id);
    /// Lets the message box come in first.
    void ConfirmDialog();
    /// Moves a ball behind the game's back: the shooter's table is the one that counts.
    static void Lay(int id, TablePoint place);

    // Looking

    static PhysicsTable& Table() { return PhysicsManager::Instance()->Table(); }
    static MatchTableItem& State() { return *MatchTableItem::Instance(); }
    static Vector3 PositionOf(int id) { return Table().GetBallByID(id)->Position(); }
    /// Both the simulated ball and the visible one.
    static testing::AssertionResult LiesAt(int id, TablePoint place, float tolerance = 0.001f);
    static std::vector<int> GlowingBalls();
    static Vector2 ScreenPointOf(Vector3 onTable);
    static bool IsOwnTurn() { return IsShown("MainUI/ShootControl"); }
    static bool HasBallInHand() { return IsShown("BallMoveTouchLayer/BallMoveTouchPanel"); }
    static bool ShowsText(std::string_view text);
    static bool ShowsText(Tips tip);
    /// A line of the game's own text table.
    static bool ShowsGameText(int number);
    /// The server's last line for "turn" or "result"; see docs/protocol.md.
    nlohmann::json Referee(std::string_view event = "turn");
    /// Every ball, simulated and visible, lies where the referee has it.
    void ExpectTableAsRefereed();

    static constexpr double kDialogEntranceSeconds = 0.5;

    Wiretap wire;
    ScriptedOpponent opponent;

private:
    int TurnsOpened() const;
    /// Lays the cue ball, and the ball just ahead of it, and moves all others out of that line.
    void LineUp(int id, TablePoint cue, Vector3 direction);
    int PortOf(const std::string& account);

    std::string m_accounts;
};

} // namespace billiards
