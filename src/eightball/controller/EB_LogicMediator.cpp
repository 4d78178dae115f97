/*
 * Turns the server's eight-ball messages into changes of the shared EB_TableItem, the physics
 * table and the panels. A game start or a renewed login fills the table item; each turn message
 * then closes the old turn and opens the next, and the pots between them settle the groups and
 * count the run. The server counts seats from 1 and the table item from 0, so seats are lowered by
 * one as they are read. Steps such as CloseTurn and OpenTurn are inherited, and work with what was
 * stored in the table item before.
 */
#include "eightball/controller/EB_LogicMediator.h"

#include "eightball/panels/hud/EB_GameMainUI.h"
#include "eightball/protocol/EB_TableItem.h"
#include "lobby/BLD_Define.h"
#include "match/panels/controls/StickTouchLayer.h"
#include "physics/PhysicsManager.h"

namespace billiards {
namespace {

/// Lines of the game's text table.
enum EightBallText {
    kNoTip = 0,
    kPlaceBehindTheLine = 2,
    kOpponentFouled = 3,
    kPlayOn = 4,
    kYourTurn = 5,
    kOpponentsTurn = 6,
    kOpponentHasBallInHand = 7,
    kTimeOutsSoFar = 8,
    kYouAreSolids = 9,
    kYouAreStripes = 10,
    kOpponentTimedOut = 13,
    kOpponentTimedOutBallInHand = 24,
};

/// The seven of the group and the 8, in one visit.
constexpr int kCleanTableCombo = 8;

// The guide's pages that lay out the table, and the one that lines up its first shot.
constexpr int kGuideIntroduction = 1;
constexpr int kGuidePower = 3;
constexpr int kGuideAiming = 4;

EB_TableItem& Game() {
    return *EB_TableItem::Instance();
}

// The cue ball's state decides first, and the run comes before a time-out. Without ball in hand, a
// cComboNum of 3 gives kPlayOn even if cHitState is 1; with a cComboNum of 0, the same cHitState
// gives kOpponentTimedOut.
EightBallText OwnTurnTip(const EB_HitServerDef& turn) {
    switch (turn.cWhiteBallState) {
    case WhiteBallState::kBreak: return kNoTip;
    case WhiteBallState::kBehindTheLine: return kPlaceBehindTheLine;
    case WhiteBallState::kAnywhere: return turn.cHitState == 1 ? kOpponentTimedOutBallInHand : kOpponentFouled;
    default: return turn.cComboNum > 1 ? kPlayOn : turn.cHitState == 1 ? kOpponentTimedOut : kYourTurn;
    }
}

// A run that goes on gives no tip here, where the shooter's own side reads kPlayOn. Behind the
// line, the waiting side learns only whose turn it is.
EightBallText OpponentsTurnTip(const EB_HitServerDef& turn) {
    switch (turn.cWhiteBallState) {
    case WhiteBallState::kBreak: return kNoTip;
    case WhiteBallState::kBehindTheLine: return kOpponentsTurn;
    case WhiteBallState::kAnywhere: return kOpponentHasBallInHand;
    default: return turn.cComboNum > 1 ? kNoTip : kOpponentsTurn;
    }
}

} // namespace

EB_LogicMediator::EB_LogicMediator()
    : MatchMediator({.name = "EB_LogicMediator",
                     .gameId = BLD_Define::kEightBall,
                     .firstSeat = 1,
                     .timeOutText = kTimeOutsSoFar,
                     .leaveCaption = "EN_8ball_btn_yellow_yes_dialog"}) {}

void EB_LogicMediator::CallBackAuthenResOK() {
    Log::Info("auth success");
}

// Stores the message and the order of the rack, but lays out no balls: BeginFreshGame does that
// from m_startBallIndexArray, so this has to come first.
void EB_LogicMediator::HandleGameStart(ByteView pMsg) {
    EB_TableItem& game = Game();
    game.m_msgGameStart = XConvert::ToObject<EB_GameStartServerDef>(pMsg);
    game.m_startBallIndexArray = game.m_msgGameStart.cBallIndex;
    AnnounceGame(game.m_msgGameStart.liPlayerMoney);
}

void EB_LogicMediator::BeginFreshGame() {
    Game().OneGameReset(false);
    LayOutGame(Game().m_startBallIndexArray);
}

void EB_LogicMediator::HandleAgainLogin(ByteView pMsg) {
    const auto [extra, poses] = EB_AgainLogin::Read(pMsg);
    EB_TableItem& game = Game();
    // The reset precedes the restored fields, so that it cannot overwrite them.
    game.OneGameReset(false);
    game.m_startBallIndexArray = extra.cBallIndex;
    game.m_iNowShootPlayer = extra.cNowShootPlayer - 1;
    game.m_iPlayerIndexOfSmallNumBalls = extra.cPlayerOfSmallNumBall - 1;
    game.m_iTotalShootCount = extra.iTotalShootCount;
    game.m_bFirstRealShoot = extra.cIfFristRealShoot == 1;
    RestoreGame(extra, poses);
    // The coming turn brings a cue ball that is off the table back behind the head string.
    if (!poses.empty() && !game.m_bFirstRealShoot && extra.cIfWhiteBallFreeMove != 1)
        Physics().Table().CueBall().TakeOffTable();
    m_gameMainUI->RefreshPlayerBallInfo();
}

void EB_LogicMediator::HandleHitServer(ByteView pMsg) {
    // A reference to the member, which therefore still holds the last step reached when something
    // below throws. A turn that fails to parse or names no seat leaves it at 1.
    int& progress = m_iExceptionTag_HitServer = 1;
    const auto turn = XConvert::ToObject<EB_HitServerDef>(pMsg);
    if (!IsValid(turn))
        throw WireError("the turn names no seat");
    progress = 3;
    // The table item already names the new shooter and groups when CloseTurn runs, and the tips
    // and the physics call below read them too.
    NoteTurn(turn);
    progress = 5;
    CloseTurn();
    progress = 9;
    EB_TableItem& game = Game();
    // The balls are racked again within the same match, in the order that the start or the renewed
    // login gave. That order has to survive OneGameReset.
    if (turn.cResetBalls == 1) {
        game.m_iTotalShootCount = 0;
        game.OneGameReset(true);
        RackBalls(game.m_startBallIndexArray);
    }
    m_gameMainUI->RefreshPlayerBallInfo();
    progress = 11;
    // NoteTurn has just set m_bFirstRealShoot, so the first argument is true for a break and for a
    // cue ball behind the line.
    Physics().ShowWaitPlayerShoot(!game.m_bFirstRealShoot, turn.cIfAfterAgainLogin == 1);
    const bool isOwn = game.IsSelfNowShootPlayer();
    progress = isOwn ? 13 : 14;
    // The range test for inHand relies on the order of the enum: kBreak is the lowest of the
    // states with ball in hand, and kAnywhere the highest.
    OpenTurn(
        {.isBreak = turn.cWhiteBallState == WhiteBallState::kBreak,
         .inHand = turn.cWhiteBallState >= WhiteBallState::kBreak && turn.cWhiteBallState <= WhiteBallState::kAnywhere,
         .tip = isOwn ? OwnTurnTip(turn) : OpponentsTurnTip(turn),
         .secondsLeft = turn.cShowSendTime});
    progress = 17;
}

void EB_LogicMediator::NoteTurn(const EB_HitServerDef& turn) {
    EB_TableItem& game = Game();
    // What the last shot potted if it was a break. SettleGroupsBy needs these numbers when the
    // next pot decides the groups.
    const EB_BreakInfo lastShot = EB_BreakInfo::Unpack(turn.cLastShootBreakInfo);
    game.m_iNowShootPlayer = turn.cTableNumExtra - 1;
    game.m_iPlayerIndexOfSmallNumBalls = turn.cPlayerOfSmallNumBall - 1;
    game.m_iBallPotComboNum = turn.cBallPotComboCount;
    game.m_bLastShootBreak = lastShot.wasBreak;
    game.m_iSmallBallPotNumAfterBreak = lastShot.smallBalls;
    game.m_iBigBallPotNumAfterBreak = lastShot.bigBalls;
    // SettleGroupsBy refuses while this is false, so pots from a break or from behind the line
    // leave the groups open.
    game.m_bFirstRealShoot =
        turn.cWhiteBallState != WhiteBallState::kBreak && turn.cWhiteBallState != WhiteBallState::kBehindTheLine;
}

void EB_LogicMediator::HighlightTargets() {
    const EB_TableItem& game = Game();
    // IsDiffBall stands in the loop's condition: while the groups are open, the loop ends at once
    // and no ball is marked.
    for (int id = 1; id <= EB_TableItem::kLastBallId && game.IsDiffBall(); ++id)
        if (game.IsBallOnTable(id) && game.IsNowPlayerCanFirstHitBall(id))
            m_3DScene->SetBallCanShooted(id);
}

void EB_LogicMediator::OnShotBegins() {
    // Made as the shot begins, so the check sees the table before this shot pots anything.
    Game().CheckCan8IntoPocket();
}

void EB_LogicMediator::CallBack_BallToPocketBottom(int iBallID) {
    if (!EB_TableItem::IsHitedBall(iBallID))
        return;
    // Comes before the calls below, so that InPocketBallNum is read after this pot has been
    // recorded.
    Game().SetBallIntoPocket(iBallID);
    m_3DScene->SetBallIntoPocket(iBallID, Game().InPocketBallNum());
    m_gameMainUI.As<EB_GameMainUI>()->SetBallIntoPocket(iBallID);
    CallBack_BallIntoPocket(iBallID);
}

void EB_LogicMediator::CallBack_BallIntoPocket(int iBallID) {
    // With open groups the pot goes to SettleGroupsBy, which may settle them and replace the run's
    // count before it is raised below. Later pots are only judged.
    if (!(Game().IsDiffBall() ? CountsForShooter(iBallID) : SettleGroupsBy(iBallID)))
        return;
    // The first pot of a run is counted but not announced; 2 to 7 show a combo, and 8 the clean
    // table.
    const int combo = ++Game().m_iBallPotComboNum;
    if (combo == kCleanTableCombo)
        m_gameAniLayer->ShowAniCleanTable();
    else if (combo > 1)
        m_gameAniLayer->ShowAniCombo(combo);
}

// Settles the groups only if the potted ball is of the kind that the cue ball hit first. Hitting a
// small ball and potting a big one returns false and changes nothing.
bool EB_LogicMediator::SettleGroupsBy(int iBallID) {
    EB_TableItem& game = Game();
    const bool takesSmall = EB_TableItem::IsSamllNumBall(iBallID) && game.IsOneShootFirstHitingSmallBall();
    const bool takesBig = EB_TableItem::IsBigNumBall(iBallID) && game.IsOneShootFirstHitingBigBall();
    if (!game.m_bFirstRealShoot || !(takesSmall || takesBig))
        return false;
    // The two seats are 0 and 1, so 1 minus the shooter is the opponent: if seat 1 takes the big
    // balls, seat 0 gets the small ones.
    game.m_iPlayerIndexOfSmallNumBalls = takesSmall ? game.m_iNowShootPlayer : 1 - game.m_iNowShootPlayer;
    m_gameMainUI->RefreshPlayerBallInfo();
    // Names the group of this client's own seat, whoever made the pot.
    ShowTip(game.IsPlayerHitSmall(game.MyServerTablePos) ? kYouAreSolids : kYouAreStripes);
    // Balls of the chosen group that fell on the break join the run. With two small ones from the
    // break, the count becomes 2 here and 3 in the caller, which announces a combo of three.
    if (game.m_bLastShootBreak)
        game.m_iBallPotComboNum = takesSmall ? game.m_iSmallBallPotNumAfterBreak : game.m_iBigBallPotNumAfterBreak;
    return true;
}

bool EB_LogicMediator::CountsForShooter(int iBallID) {
    const EB_TableItem& game = Game();
    // The winning ball has a rule of its own: it must be hit first and be allowed to fall. Another
    // ball needs a legal first hit and must be of the shooter's group.
    if (EB_TableItem::IsWinBall(iBallID))
        return game.IsOneShootFirstHitingWinBall() && game.Is8CanIntoPocket();
    return game.IsOneShootFirstHitingLegal() && game.IsOfShootersGroup(iBallID);
}

void EB_LogicMediator::OnBallsAtRest() {
    Physics().Placement().CheckAndResetBallMass();
    m_gameMainUI->RefreshPlayerBallInfo();
}

void EB_LogicMediator::HandleGameResult(ByteView pMsg) {
    const auto result = XConvert::ToObject<EB_GameResultServerDef>(pMsg);
    Log::Info("HandleGameResult winner pos: [{}]  cIfLeaveTable: [{}]", result.cWinPos - 1, result.cIfLeaveTable);
    ConcludeGame(pMsg, {.winner = result.cWinPos - 1, .money = result.liNewMoney});
}

void EB_LogicMediator::CallBack_GameContinue(const std::string& strType) {
    // Parsed again from the stored bytes of the result, so the server's cIfLeaveTable decides. For
    // a player who is too poor, strType is ignored.
    const int afterGame = XConvert::ToObject<EB_GameResultServerDef>(Game().m_msgResult_orgMsg).cIfLeaveTable;
    if (afterGame == AfterGame::kTooPoor)
        CloseAndQuit(Tips::lackOfGoldRecharge, QuitType::QT_QUIT_GAME);
    else
        ContinueAs(afterGame, strType);
}

// Page 3 only turns the stick along z. Pages 1 and 4 lay out the table and aim diagonally, and
// other pages change nothing.
void EB_LogicMediator::ShowByGuideStep(int iStep) {
    if (iStep == kGuidePower)
        Stick().SetAimDir({0, 0, 1}, false, false);
    if (iStep != kGuideIntroduction && iStep != kGuideAiming)
        return;
    m_3DScene->ShowGaming3DModel();
    m_gameMainUI.As<EB_GameMainUI>()->ShowByGuideStep(iStep);
    Physics().ShowByGuideStep(iStep);
    CueBall().SetShowAimLine(true);
    Stick().ShowWaitPlayerShoot();
    Stick().SetAimDir({1, 0, 1}, false, false);
    // Only the aiming page hands the stick to the touch layer.
    if (iStep == kGuideAiming)
        m_stickTouchLayer->Set3DStick(m_3DScene->GetStick());
    // Comes last because it takes the positions of the cue ball and the stick as the steps above
    // left them.
    m_cameraController->PreShowWaitPlayerShoot(Physics().Table().CueBall().Position(), Stick().Position());
}

void EB_LogicMediator::ShowGuideEnd() {
    m_gameMainUI->Hide();
    UnbindControls();
    m_3DScene->HideGaming3DModel();
    Physics().ShowGuideEnd();
}

} // namespace billiards
