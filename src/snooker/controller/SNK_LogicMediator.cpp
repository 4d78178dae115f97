/*
 * Runs a snooker match on the client by turning server messages into changes of the frame's data,
 * the 3D table and the score display. A turn message sets the target and prepares the cue ball;
 * during the shot, dropped balls are collected in m_lstGoalBalls, and once the balls rest, the
 * colours that may not stay down are put back. That decision rests on the target of the turn just
 * played, so it must come before the next turn message replaces it. After the result, the player's
 * money and any late award decide whether to play on, change table or leave.
 */
#include "snooker/controller/SNK_LogicMediator.h"

#include "lobby/BLD_Define.h"
#include "lobby/scene/BLD_LogicMediator.h"
#include "match/panels/controls/BallMoveTouchLayer.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "snooker/controller/SNK_Views.h"
#include "snooker/panels/hud/SNK_GameMainUI.h"
#include "snooker/protocol/SNK_SendMsg.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "snooker/scene/SNK_GameDefine.h"

#include <algorithm>
#include <charconv>

namespace billiards {
namespace {

/// Lines of the game's text table.
enum SnookerText {
    kNoTip = 0,
    kPlayOn = 3,
    kYourTurn = 4,
    kOpponentFouled = 5,
    kOpponentsTurn = 6,
    kTimeOutsSoFar = 7,
    kPlaceInTheD = 8,
    kOpponentHasBallInHand = 9,
    kBlackIsRespotted = 15,
};

SNK_TableItem& Frame() {
    return *SNK_TableItem::Instance();
}

Handle<SNK_PlayerNode> PlayerInSeat(int serverSeat) {
    return Frame().ServerPlayer<SNK_PlayerNode>(serverSeat);
}

// Any state numbered above kRespottedBlack counts as the D, so a new state with a higher number
// would be treated the same way.
bool IsInTheD(int whiteBallState) {
    return whiteBallState == WhiteBallState::kBehindTheLine || whiteBallState > WhiteBallState::kRespottedBlack;
}

SnookerText OwnTurnTip(const SNK_HitServerDef& turn) {
    // A running break outranks the opponent's foul: cComboNum 2 with cHitState 1 still gives
    // kPlayOn.
    if (turn.cWhiteBallState <= WhiteBallState::kAsItLies)
        return turn.cComboNum > 1 ? kPlayOn : turn.cHitState == 1 ? kOpponentFouled : kYourTurn;
    switch (turn.cWhiteBallState) {
    case WhiteBallState::kBreak: return kNoTip;
    case WhiteBallState::kAnywhere: return kOpponentFouled;
    case WhiteBallState::kRespottedBlack: return kBlackIsRespotted;
    default: return kPlaceInTheD;
    }
}

SnookerText OpponentsTurnTip(const SNK_HitServerDef& turn) {
    // Tested first, so the watcher hears of ball in hand even when cComboNum is above 1.
    if (IsInTheD(turn.cWhiteBallState))
        return kOpponentHasBallInHand;
    const bool isSilent = turn.cWhiteBallState == WhiteBallState::kBreak ||
                          turn.cWhiteBallState == WhiteBallState::kAnywhere || turn.cComboNum > 1;
    return isSilent ? kNoTip : kOpponentsTurn;
}

/// Nothing for an empty text, which sets no limit.
std::optional<std::int64_t> MoneyLimit(std::string_view text) {
    // Parsing stops at the first character that is no digit, so "500x" gives 500. A number too
    // large for 64 bits counts as no limit, just like an empty text.
    std::int64_t limit = 0;
    return std::from_chars(text.begin(), text.end(), limit).ec == std::errc() ? std::optional(limit) : std::nullopt;
}

} // namespace

SNK_LogicMediator::SNK_LogicMediator()
    : MatchMediator({.name = "SNK_LogicMediator",
                     .gameId = BLD_Define::kSnooker,
                     .firstSeat = 0,
                     .timeOutText = kTimeOutsSoFar,
                     .leaveCaption = "8ball_btn_yellow_out"}) {
    // The field is static and outlives a controller, so a colour picked in an earlier match must
    // not stay in hand.
    iTestMoveBallID = kCueBallId;
}

ISnookerTableView& SNK_LogicMediator::TableView() const {
    return *m_3DScene.As<ISnookerTableView>();
}

SNK_GameMainUI& SNK_LogicMediator::Display() const {
    return *m_gameMainUI.As<SNK_GameMainUI>();
}

void SNK_LogicMediator::QuitGame() {
    KinetBackCocosDataDef record = QuitRecord();
    if (record.iBackEventType == AppBackCocosManager::ET_BLOCK_GAME &&
        !BLD_LogicMediator::IsBilliardsGame(record.iBlockGameID))
        QuitToHost(std::move(record));
    else
        BackToLobby(std::move(record));
}

bool SNK_LogicMediator::HandleMatchMsg(int iMsgType, ByteView pMsg) {
    switch (iMsgType) {
    case SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG: HandleScore(XConvert::ToObject<SNK_ScoreInfoDef>(pMsg)); break;
    case SNK_FactoryMessage::SNK_GAME_DRAW_SERVER_MSG: HandleTie(); break;
    case SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG:
        HandleMoveColorBallInfo(XConvert::ToObject<SNK_MoveColorBallInfoDef>(pMsg));
        break;
    // What snooker doesn't know goes to the base class, whose answer tells whether the message was
    // handled.
    default: return MatchMediator::HandleMatchMsg(iMsgType, pMsg);
    }
    return true;
}

bool SNK_LogicMediator::HandleMatchEvent(const std::string& key, const MsgContent& content) {
    if (key == SNK_GameDefine::CLICK_SURRENDER)
        SNK_SendMsg::GetInstance()->SendSurrendMsg();
    else if (key == SNK_GameDefine::TEST_MOVE_COLOR_BALL)
        m_ballMoveTouchLayer->SetTargetBall(Physics().GetBallByID(content.Get<int>())->TargetBall());
    else
        return MatchMediator::HandleMatchEvent(key, content);
    return true;
}

// The start of a frame

void SNK_LogicMediator::HandleGameStart(ByteView pMsg) {
    SNK_TableItem& frame = Frame();
    // Kept in the frame because BeginFreshGame takes the ball layout from it.
    frame.m_msgGameStart = XConvert::ToObject<SNK_GameStartServerDef>(pMsg);
    frame.m_bInHandOrFreedom = true;
    AnnounceGame(frame.m_msgGameStart.liPlayerMoney);
    for (int seat = 0; seat < SNK_TableItem::kSeatCount; ++seat) {
        // A seat may have no player; the handle is then false and the seat is skipped.
        if (const Handle<SNK_PlayerNode> player = PlayerInSeat(seat)) {
            player->m_iGameScore = 0;
            player->m_iHighestComboRecord = frame.m_msgGameStart.cPlayerHighestScore[seat];
        }
    }
    Display().ShowPlayerHighestScore();
}

void SNK_LogicMediator::BeginFreshGame() {
    // The reset has to leave m_msgGameStart alone, since the layout below still reads it.
    Frame().OneGameReset();
    iTestMoveBallID = kCueBallId;
    m_bSetWhiteBallPosByAgainLogin = false;
    LayOutGame(Frame().m_msgGameStart.cBallIndex);
}

void SNK_LogicMediator::HandleAgainLogin(ByteView pMsg) {
    const auto [extra, poses] = SNK_AgainLogin::Read(pMsg);
    SNK_TableItem& frame = Frame();
    // The reset comes first, or it could wipe the shooter, shot count and spot states filled in
    // below.
    frame.OneGameReset();
    frame.m_iNowShootPlayer = extra.cNowShootPlayer;
    frame.m_iTotalShootCount = extra.iTotalShootCount;
    for (int seat = 0; seat < SNK_TableItem::kSeatCount; ++seat) {
        if (const Handle<SNK_PlayerNode> player = PlayerInSeat(seat)) {
            player->m_iGameScore = extra.cPlayerScore[seat];
            player->m_iHighestComboRecord = extra.cPlayerHighestScore[seat];
        }
    }
    // Must be set before the next turn message, where PrepareCueBall reads and clears it.
    m_bSetWhiteBallPosByAgainLogin = extra.cIfWhiteBallFreeMove == 1;
    RestoreGame(extra, poses);
    std::ranges::copy(extra.cColorBallResetState, frame.iColorBallAgainLoginState.begin());
    // Highest colour first, as in ResetAllIllegalBalls: a colour whose spot is taken may go to a
    // higher one, so another order could leave the balls in other places than on the opponent's
    // client. The state array starts at kFirstColourId, whose entry is index 0.
    for (int id = kLastColourId; id >= kFirstColourId; --id)
        if (frame.iColorBallAgainLoginState[id - kFirstColourId] == 1)
            Respot(id);
    Display().ShowPlayerHighestScore();
    Display().RefreshPlayerScore();
    Display().RefreshPlayerBallInfo();
}

// The turn

void SNK_LogicMediator::HandleHitServer(ByteView pMsg) {
    const auto turn = XConvert::ToObject<SNK_HitServerDef>(pMsg);
    // Checked before anything is stored, so a bad message leaves the frame as it was.
    if (!IsValid(turn))
        throw WireError("the turn names no seat or no ball");
    SNK_TableItem& frame = Frame();
    frame.m_iNowShootPlayer = turn.cTableNumExtra;
    frame.iPlayerNextBallIndex = turn.cPlayerNextBallIndex;
    frame.m_bCanSurrend = turn.cCanSurrend == 1;
    frame.m_bInHandOrFreedom = turn.cWhiteBallState != WhiteBallState::kAnywhere;
    // Needs the new iPlayerNextBallIndex, and must precede the display's refresh so that it shows
    // the colours already gone.
    PutAwayColoursBelowTarget();
    Display().RefreshPlayerBallInfo(frame.GetLocalPosByServerPos(frame.m_iNowShootPlayer));
    CloseTurn();
    Physics().ShowWaitPlayerShoot(false, turn.cIfAfterAgainLogin == 1);
    PrepareCueBall(turn.cWhiteBallState);
    // Every state above kAsItLies puts the cue ball in hand, the re-spotted black included. The
    // tip depends on m_iNowShootPlayer, which was set above.
    OpenTurn({.isBreak = turn.cWhiteBallState == WhiteBallState::kBreak,
              .inHand = turn.cWhiteBallState > WhiteBallState::kAsItLies,
              .tip = frame.IsSelfNowShootPlayer() ? OwnTurnTip(turn) : OpponentsTurnTip(turn),
              .secondsLeft = turn.cShowSendTime});
    Display().RefreshSurrenderButtonActive();
}

// Brings the table into line with the server's target: if the third colour is on, the first two
// must be down, and any still standing are taken off. They bypass m_lstGoalBalls, so no later step
// re-spots them. The physics, the frame's data and the tray are changed together to stay in
// agreement.
void SNK_LogicMediator::PutAwayColoursBelowTarget() {
    for (int id = kFirstColourId; id < SNK_TableItem::ColourOfValue(Frame().iPlayerNextBallIndex); ++id) {
        if (BallListener& ball = *Physics().GetBallByID(id); ball.IsOnTable()) {
            ball.TakeOffTable();
            Frame().SetBallIntoPocket(id);
            m_3DScene->PutBallInTray(id);
        }
    }
}

void SNK_LogicMediator::PrepareCueBall(int whiteBallState) {
    const bool isBlackRespotted = whiteBallState == WhiteBallState::kRespottedBlack;
    // Only the watcher keeps a cue ball that the re-entry placed: the shooter places it again from the start spot.
    const bool isPlacedAlready =
        std::exchange(m_bSetWhiteBallPosByAgainLogin, false) && !Frame().IsSelfNowShootPlayer();
    if (!isPlacedAlready && (IsInTheD(whiteBallState) || isBlackRespotted))
        TableView().ResetWhiteBallPosition();
    if (isBlackRespotted)
        Respot(kLastColourId);
}

void SNK_LogicMediator::HighlightTargets() {
    // Starts at 1 because 0 is the cue ball, which is no target.
    for (int id = 1; id <= kLastColourId; ++id)
        if (Frame().IsNowPlayerCanFirstHitBall(id))
            m_3DScene->SetBallCanShooted(id);
}

void SNK_LogicMediator::HandleScore(const SNK_ScoreInfoDef& score) {
    // Both scores are totals that replace the old values, so nothing is added up here and a
    // repeated message does not count twice.
    Frame().iTurnTotalScore = score.iTurnScore;
    if (const Handle<SNK_PlayerNode> player = PlayerInSeat(score.cTableNumExtra))
        player->m_iGameScore = score.cPlayerScore;
    Display().RefreshPlayerScore();
    if (score.iTurnScore > 0)
        m_gameAniLayer->ShowAniCombo(score.iTurnScore);
}

void SNK_LogicMediator::HandleTie() {
    Log::Error("The scores are level; the black is spotted again");
    ShowTip(kBlackIsRespotted);
    TableView().ResetWhiteBallPosition();
    Respot(kLastColourId);
}

void SNK_LogicMediator::HandleMoveColorBallInfo(const SNK_MoveColorBallInfoDef& placement) {
    // Acts only on the opponent's finished drop; steps of a drag and invalid placements are
    // ignored without an error.
    if (!IsOpponentsMove(placement.cTableNumExtra) || placement.cMoveState != kMoveStateDropped || !IsValid(placement))
        return;
    // The message carries only the two coordinates on the cloth; the height comes from the table's
    // measures.
    const Vector3 place{placement.f2ColorBallPos[0], kSnookerTable.BallHeight(), placement.f2ColorBallPos[1]};
    Physics().Placement().ForceMoveColorBall(placement.iBallID, place, true);
}

// Pots and re-spots

void SNK_LogicMediator::OnShotBegins() {
    m_lstGoalBalls.clear();
    // ResetAllIllegalBalls empties the list but not this flag, so without this line one potted cue
    // ball would make every later colour come back.
    m_bIsWhiteBallInPocket = false;
}

// Records a ball that has gone down, whether the pocket reports it or NoteBallsThatLeftByNoPocket
// does. The cue ball only raises its flag and never enters the list.
void SNK_LogicMediator::CallBack_BallToPocketBottom(int iBallID) {
    if (iBallID == kCueBallId) {
        m_bIsWhiteBallInPocket = true;
        return;
    }
    SNK_TableItem& frame = Frame();
    // A colour that drops while a red is on is not booked as potted or sent to the tray, since it
    // is sure to return. It still joins the list below, which is how ResetAllIllegalBalls finds
    // it.
    if (frame.iPlayerNextBallIndex != SNK_TableItem::kTargetRed || SNK_TableItem::IsRed(iBallID)) {
        frame.SetBallIntoPocket(iBallID);
        m_3DScene->SetBallIntoPocket(iBallID, frame.m_iInPocketBallCount);
    }
    m_lstGoalBalls.push_back(iBallID);
}

void SNK_LogicMediator::OnBallsAtRest() {
    // Has to run first: it completes the list from which ResetAllIllegalBalls picks the colours to
    // bring back.
    NoteBallsThatLeftByNoPocket();
    TableView().ActivateAllBalls();
    ResetAllIllegalBalls();
    Display().RefreshPlayerScore();
}

void SNK_LogicMediator::NoteBallsThatLeftByNoPocket() {
    for (const BallListener& ball : Physics().Table().Balls()) {
        // The frame still counts a ball as on the table although the physics has lost it. A colour
        // dropped while a red was on looks the same, so the search of the list below keeps it from
        // being recorded twice.
        const bool wasInPlay = ball.ID() == kCueBallId || Frame().IsBallOnTable(ball.ID());
        if (wasInPlay && !ball.IsOnTable() && std::ranges::count(m_lstGoalBalls, ball.ID()) == 0)
            CallBack_BallToPocketBottom(ball.ID());
    }
}

// A colour stays down only if it was the one on, was hit first, and dropped alone without the cue
// ball. The comparison wants a list of exactly that one id, so if a second colour falls with it,
// both return. While a red or any colour is on, the first test fails and each potted colour comes
// back.
bool SNK_LogicMediator::TargetStaysDown() const {
    const int target = Frame().iPlayerNextBallIndex;
    return target > SNK_TableItem::kTargetAnyColour && !m_bIsWhiteBallInPocket &&
           m_lstGoalBalls == std::vector{SNK_TableItem::ColourOfValue(target)} &&
           Physics().Shot().IsFirstHitLegal(target);
}

void SNK_LogicMediator::ResetAllIllegalBalls() {
    // The highest first, and not as they dropped: two that drop together may be seen in either order.
    std::ranges::sort(m_lstGoalBalls, std::greater());
    // Reds are passed over and stay down. TargetStaysDown reads this same list, so it may be
    // cleared only after the loop.
    for (const int id : m_lstGoalBalls)
        if (IsColourId(id) && !TargetStaysDown())
            Respot(id);
    m_lstGoalBalls.clear();
}

// Moves the ball on the table and books it as in play again; doing one without the other would
// leave the frame's data and the table in disagreement.
void SNK_LogicMediator::Respot(int iBallID) {
    TableView().ResetColorBallPosition(iBallID);
    Frame().BakcBallOnTable(iBallID);
}

// The end of a frame

void SNK_LogicMediator::HandleGameResult(ByteView pMsg) {
    const auto result = XConvert::ToObject<SNK_GameResultServerDef>(pMsg);
    Log::Info("HandleGameResult cIfLeaveTable = {}", result.cIfLeaveTable);
    // Drops an award from an earlier frame, so that CallBack_GameContinue weighs only one that
    // follows this result.
    Frame().m_msgPlayerLevelUp.reset();
    Frame().m_bCanSurrend = false;
    for (int seat = 0; seat < SNK_TableItem::kSeatCount; ++seat) {
        if (const Handle<SNK_PlayerNode> player = PlayerInSeat(seat)) {
            player->m_iGameScore = result.iGameScore[seat];
            player->m_iHighestComboScore = result.cHighestComboScore[seat];
        }
    }
    m_gameAniLayer->ClearAllAni();
    ConcludeGame(pMsg, {.winner = result.cWinPos, .money = result.liNewMoney});
}

void SNK_LogicMediator::HandleUpdateLevelNotice(ByteView pMsg) {
    // Kept only while the result is on show; at other times the notice just takes the usual path
    // of the base class.
    if (IsResultShown())
        Frame().m_msgPlayerLevelUp = XConvert::ToObject<PlayerUpdateLvdDef>(pMsg);
    MatchMediator::HandleUpdateLevelNotice(pMsg);
}

// Starts from the server's verdict and corrects it for a late award. With limits "1000" and
// "5000", money of 5200 turns the verdict into kTooRich. Money of 1200 leaves kTooPoor standing
// but sets awardSuffices, so the player is seated at any table instead of being asked to leave.
void SNK_LogicMediator::CallBack_GameContinue(const std::string& strType) {
    const SNK_TableItem& frame = Frame();
    int afterGame = XConvert::ToObject<SNK_GameResultServerDef>(frame.m_msgResult_orgMsg).cIfLeaveTable;
    // An award that came after the result may have changed what the room allows.
    bool awardSuffices = false;
    if (frame.m_msgPlayerLevelUp && frame.m_msgPlayerLevelUp->iAwardMoney > 0) {
        const KinetUserLoginDataDef& room = GlobeData::GetInstance().m_pKinetUserLoginData;
        const std::int64_t money = GDUtil::myPlay()->iMoney;
        const std::optional<std::int64_t> most = MoneyLimit(room.szRoomMaxLimitedMoney);
        // Without a lower limit the money is compared with itself, so the award suffices.
        awardSuffices = money >= MoneyLimit(room.szRoomMinLimitedMoney).value_or(money);
        if (awardSuffices && most && money >= *most)
            afterGame = AfterGame::kTooRich;
    }
    if (afterGame != AfterGame::kTooPoor)
        ContinueAs(afterGame, strType);
    else if (awardSuffices)
        SitAtAnyTable();
    else
        AskForReliefOrLeave();
}

void SNK_LogicMediator::AskForReliefOrLeave() {
    const FactoryPlayerNode& player = *GDUtil::myPlay();
    // All three conditions must hold, and the network is checked last, only for an account that
    // qualifies for relief.
    if (player.iMoney < player.iShowAlmsMoney && player.iRemainReliefTimes > 0 &&
        BaseHttpSendMsg::CheckNetStatusOK(BaseHttpSendMsg::kNoRequest))
        TryGetAlms();
    else
        CloseAndQuit(Tips::lackOfGoldGet, QuitType::QT_QUIT_GAME_NO_MONEY);
}

} // namespace billiards
