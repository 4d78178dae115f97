/*
 * Carries one turn from its opening through the aiming to balls at rest, for the own player and
 * for the opponent's moves as the network brings them. OpenTurn sets m_turnIsOpen and PlayerShoot
 * clears it, and the opponent's messages count only in between. The own shot is simulated here and
 * reported; the opponent's is loaded from a report and replayed through the same PlayerShoot.
 * Whatever takes time to show holds the server's messages, and the callback at its end releases
 * them. While a guide is up, shots are neither sent nor counted.
 */
#include "match/controller/MatchShots.h"

#include "engine/app/Device.h"
#include "engine/render/Camera.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/table/AG_GameText.h"
#include "match/controller/MatchGuide.h"
#include "match/panels/controls/BallMoveTouchLayer.h"
#include "match/panels/controls/BallSideLayer.h"
#include "match/panels/controls/StickTouchLayer.h"
#include "match/panels/hud/GameMainUI.h"
#include "match/protocol/MatchSendMsg.h"
#include "match/state/MatchDefine.h"
#include "match/state/MatchTableItem.h"
#include "match/wire/ShotReport.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr float kTipSeconds = 2;
constexpr float kPlacementGlideSeconds = 0.5f;
// The name joins two places: CountOwnTimeOut shows a tip under it, and OpenOpponentsTurn looks for
// it before showing another.
constexpr const char* kTimeOutTip = "timeOut";

MatchTableItem& Rules() {
    return *MatchTableItem::Instance();
}

Vector3 AlongTheCloth(FloatPair pair) {
    // Pairs on the wire hold x and z: {0.6, 0.8} becomes (0.6, 0, 0.8).
    return {pair[0], 0, pair[1]};
}

} // namespace

PhysicsManager& MatchShots::Physics() {
    return *PhysicsManager::Instance();
}

bool MatchShots::HandleMatchMsg(int iMsgType, ByteView pMsg) {
    switch (iMsgType) {
    case MatchMessage::kMoveStick: HandleMoveStickInfo(XConvert::ToObject<MoveStickInfoDef>(pMsg)); break;
    case MatchMessage::kMoveWhiteBall: HandleMoveWhiteBallInfo(XConvert::ToObject<MoveWhiteBallInfoDef>(pMsg)); break;
    case MatchMessage::kHitRequest: HandleHitReq(XConvert::ToObject<HitReqDef>(pMsg)); break;
    // Passed on undecoded, since the handler reads the head first and the whole report only if it
    // is wanted.
    case MatchMessage::kHitResult: HandleHitResult(pMsg); break;
    default: return false;
    }
    return true;
}

bool MatchShots::HandleMatchEvent(const std::string& key, const MsgContent& content) {
    // PlayerShoot's answer is not needed: a drag that is too weak leaves the turn open.
    if (key == MatchDefine::DRAG_TO_SHOOT)
        PlayerShoot(content.Get<float>(), false);
    else if (key == MatchDefine::TIME_END)
        CallBack_PlayerTimeOut();
    else if (key == MatchDefine::BALL_TO_POCKET_BOTTOM)
        CallBack_BallToPocketBottom(content.Get<int>());
    else if (key == MatchDefine::ALL_BALLS_STOP)
        CallBack_AllBallsStop();
    else if (key == MatchDefine::CLICK_BALLSIDE)
        m_ballSideLayer->Show();
    else
        return false;
    return true;
}

// The turn

void MatchShots::CloseTurn() {
    // Clears what a turn shows. m_turnIsOpen and the bindings of the touch layers are left as they
    // are.
    m_gameMainUI->ShowShootControll(false);
    CueBall().SetShowAimLine(false);
    Stick().Hide();
    m_3DScene->ClearBallsCanShooted();
}

void MatchShots::OpenTurn(const TurnOpening& opening) {
    const MatchTableItem& rules = Rules();
    // The rules state must already name the new shooter, because everything below follows from it.
    const bool isOwn = rules.IsSelfNowShootPlayer();
    m_turnIsOpen = true;
    if (opening.isBreak)
        m_gameAniLayer->ShowAniGameStart(isOwn);
    if (isOwn)
        OpenOwnTurn(opening);
    else
        OpenOpponentsTurn(opening);
    // With a SendCardTime of 30, 12 seconds left give 12, 45 give 30, and 0 or less gives the full
    // 30. The timer gets the full time as well as the time left.
    const int seconds =
        opening.secondsLeft > 0 ? std::min(opening.secondsLeft, rules.SendCardTime) : rules.SendCardTime;
    m_gameMainUI->SetPlayerTimer(rules.GetLocalPosByServerPos(rules.m_iNowShootPlayer), seconds, rules.SendCardTime,
                                 isOwn);
    m_ballSideLayer->ResetSideInfo();
    // Sent for the opponent's turns as well as the own ones.
    MatchSendMsg::GetInstance()->SendPlayerTimeBegin();
}

void MatchShots::OpenOwnTurn(const TurnOpening& opening) {
    if (!opening.isBreak)
        BLD_SoundManage::PlayEffectSound("sound_8ball_beep");
    if (BLD_SoundManage::m_bIsShakeOn)
        Device::Current().Vibrate();
    ShowTip(opening.tip);
    m_cameraController->ViewToLookOnly(true, false);
    Stick().NeedSendStickPos = true;
    m_gameMainUI->ShowShootControll(true);
    m_stickTouchLayer->Set3DStick(m_3DScene->GetStick());
    // Without a ball in hand the layer gets null, so that a binding from an earlier turn cannot
    // let the ball be dragged.
    m_ballMoveTouchLayer->SetTargetBall(opening.inHand ? CueBall().BallNode() : nullptr);
    Stick().ShowWaitPlayerShoot();
    // Follows the stick's own call because it takes the stick's position as it then stands. The
    // aim line is not switched on here but in CallBack_CameraViewToSitckOK.
    m_cameraController->PreShowWaitPlayerShoot(Physics().Table().CueBall().Position(), Stick().Position());
    HighlightTargets();
}

void MatchShots::OpenOpponentsTurn(const TurnOpening& opening) {
    // The time-out tip of the turn just ended may still be up; it is left to finish and this
    // turn's tip is dropped.
    if (!m_gameAniLayer->IsShowingAni(kTimeOutTip))
        ShowTip(opening.tip);
    // The own player must not move the stick or the ball during the opponent's turn.
    UnbindControls();
    Stick().ShowWaitPlayerShoot();
    m_cameraController->TurnViewToLookOnly(false);
    CueBall().SetShowAimLine(true);
}

void MatchShots::UnbindControls() {
    m_stickTouchLayer->Set3DStick(nullptr);
    m_ballMoveTouchLayer->SetTargetBall(nullptr);
}

void MatchShots::ShowTip(int gameText, const std::string& name) {
    // A number of 0 or less means no tip, and so does an empty text, so no blank banner appears.
    if (const std::string text = gameText > 0 ? AG_GameText::GetText(gameText) : ""; !text.empty())
        m_gameAniLayer->ShowAniTip(text, kTipSeconds, name);
}

void MatchShots::CallBack_PlayerTimeOut() {
    const bool isOwn = Rules().IsSelfNowShootPlayer();
    // A player who had already set enough power gets the shot, and the turn then does not count as
    // a time-out.
    if (isOwn && PlayerShoot(m_gameMainUI->GetPowerPercent(), false))
        return;
    // Must come before UnbindControls, which takes the ball away from this layer.
    m_ballMoveTouchLayer->CheckPosWhenTimeOut();
    UnbindControls();
    CueBall().SetShowAimLine(false);
    m_cameraController->ViewToLookOnly(true, false);
    m_gameMainUI->ShowShootControll(false);
    m_3DScene->ClearBallsCanShooted();
    // Sent by the watching client too, since the sending does not depend on whose turn it is.
    MatchSendMsg::GetInstance()->SendPlayerTimeOut();
    // On the watcher's side the selector is only ever a replay, whose end releases the held messages.
    if (isOwn) {
        m_ballSideLayer->Hide();
        CountOwnTimeOut();
    }
}

void MatchShots::CountOwnTimeOut() {
    const Handle<MatchPlayerNode> player = Rules().MyPlayer<MatchPlayerNode>();
    const int allowed = Rules().m_iMaxTimeOutCount;
    // The count rises before it is compared: with 3 allowed, the first and second time-outs show a
    // tip and the third shows none.
    if (!player || ++player->TimeOutCount >= allowed)
        return;
    const std::string pattern = AG_GameText::GetText(m_traits.timeOutText);
    // The pattern is looked up at run time, so it is marked as such for fmt. Its first value is
    // the count and its second the limit.
    m_gameAniLayer->ShowAniTip(fmt::format(fmt::runtime(pattern), player->TimeOutCount, allowed), kTipSeconds,
                               kTimeOutTip);
}

// The shot

bool MatchShots::PlayerShoot(float fPowerPercent, bool bIsNetMsg) {
    // Written as a negation so that a NaN is refused too; a plain less-than test would let it
    // through.
    if (!(fPowerPercent >= kLeastPower))
        return false;
    // From here on the opponent's aim, placement and shot messages are ignored.
    m_turnIsOpen = false;
    m_gameMainUI->ShowShootControll(false);
    CueBall().SetShowAimLine(false);
    Stick().SetPowerPercent(fPowerPercent);
    OnShotBegins();
    if (bIsNetMsg) {
        // A replay's movement must already be loaded, as HandleHitResult sees to; the own shot is
        // simulated in the other branch.
        m_cameraController->ViewToLookOnly(true, true);
    } else {
        PlayerShootBall(fPowerPercent);
        m_cameraController->TurnViewToLookOnly(true);
    }
    m_gameMainUI->StopPlayerTimer();
    UnbindControls();
    m_3DScene->ClearBallsCanShooted();
    if (!MatchGuide::IsShowingGuide())
        HoldMessages();
    return true;
}

void MatchShots::PlayerShootBall(float fPowerPercent) {
    PhysicsManager& physics = Physics();
    // Points from the stick to the ball: a ball at x 0 and a stick at x -2, at the same height and
    // z, give (1, 0, 0).
    const Vector3 direction = (physics.Table().CueBall().Position() - Stick().Position()).Normalized();
    const SpinPoint spin{m_ballSideLayer->SideRadiusPercent(), m_ballSideLayer->SideAngle()};
    // First, since the report must follow the request however quickly the simulation ends.
    if (!MatchGuide::IsShowingGuide())
        MatchSendMsg::GetInstance()->SendHitReq({direction.x, direction.z}, {spin.radiusPercent, spin.angle},
                                                fPowerPercent, m_gameMainUI->GetLeftSendTime());
    physics.StartShot(StrikeCueBall(physics.Table(), direction, spin, fPowerPercent));
}

void MatchShots::CallBack_CameraViewToLookOK(bool bShoot) {
    // The camera also arrives here without a shot, and then nothing is to begin.
    if (bShoot)
        m_3DScene->BeginShoot();
}

void MatchShots::CallBack_CameraViewToSitckOK() {
    // The line appears only when the camera has reached the stick.
    CueBall().SetShowAimLine(true);
}

void MatchShots::CallBack_StickMoving(Vector3 posStick) {
    // The same ball-minus-stick direction that PlayerShootBall uses, so the line shows where the
    // shot will go.
    CueBall().SetAimDir(Physics().Table().CueBall().Position() - posStick);
}

void MatchShots::CallBack_ShootOnWhiteBall(float fPowerPercent) {
    Physics().ShootOnWhiteBall(fPowerPercent);
}

void MatchShots::CallBack_PhysicOneShootFirstHit(int firstHitIndex) {
    Rules().SetOneShootFirstHiting(firstHitIndex);
}

void MatchShots::CallBack_PhysicAllBallStop(int firstHitIndex, std::int64_t calculateTicks,
                                            std::int64_t pureCalculateTicks) {
    if (MatchGuide::IsShowingGuide())
        return;
    // Counts the shots simulated here; HandleHitResult counts the replayed ones, so no shot is
    // counted twice.
    ++Rules().m_iTotalShootCount;
    MatchSendMsg::GetInstance()->SendHitResult(firstHitIndex, calculateTicks, pureCalculateTicks);
}

int MatchShots::GetNowPlayerFirstAimBall() {
    return Rules().GetNowPlayerFirstAimBall();
}

void MatchShots::PlaySegmentationSound(std::string_view key, float strength) {
    BLD_SoundManage::PlaySegmentationSound(key, strength);
}

bool MatchShots::IsPractising() const {
    return MatchGuide::IsShowingGuide();
}

bool MatchShots::TakeReplayEnd() {
    if (!IsPractising())
        return false;
    // The handle was tested just above. True tells the caller that the guide has taken over.
    MatchGuide::Instance->ShowNextStep();
    return true;
}

void MatchShots::CallBack_AllBallsStop() {
    // The controller finishes with this shot before the held messages may bring the next turn or
    // the result.
    OnBallsAtRest();
    ReleaseMessages();
    // Comes last, so an application in the background does not lose its connection halfway through
    // this shot's end.
    TryCloseConnet_OnBackGround(true);
}

// The own ball in hand

void MatchShots::CallBack_MoveWhiteBall_OnBegin() {
    // The menu closes for a watcher as well; the rest is for the shooter.
    m_gameMainUI->ShowMainMenu(false);
    if (!Rules().IsSelfNowShootPlayer())
        return;
    // Aiming is put away while the ball is moved, and CallBack_MoveWhiteBall_OnEnd brings it back.
    m_gameMainUI->ShowShootControll(false);
    CueBall().SetShowAimLine(false);
    Stick().Hide();
}

bool MatchShots::CallBack_MoveWhiteBall_OnDrag(Vector2 v2Delta) {
    if (!Rules().IsSelfNowShootPlayer())
        return false;
    const Camera& camera = *m_cameraController->GetCurrentCamera();
    // Subtracting the world point of the screen's origin cancels the camera's own position and
    // leaves only the movement.
    const Vector3 move = camera.ScreenToWorldPoint(Vector3(v2Delta)) - camera.ScreenToWorldPoint({});
    const Vector3 wanted = Physics().GetBallByID(BallInHand())->Position() + move;
    BallPlacement& placement = Physics().Placement();
    // Only the cue ball can be bound by the restricted area, so the other balls are tried without
    // that flag.
    return BallInHand() == kCueBallId ? placement.TryToDragWhiteBallTo(wanted, Rules().IsBallInHandRestricted())
                                      : placement.TryToDragColorBallTo(BallInHand(), wanted);
}

bool MatchShots::CallBack_MoveWhiteBall_OnEnd(Vector3 posNew, Vector3 posOld) {
    if (!Rules().IsSelfNowShootPlayer())
        return false;
    const bool placed = Physics().Placement().TryToPutColorBallTo(BallInHand(), posNew, posOld);
    // Aiming returns whether or not the new place was accepted, so the shooter can go on either
    // way.
    m_gameMainUI->ShowShootControll(true);
    CueBall().SetShowAimLine(true);
    Stick().ShowWaitPlayerShoot();
    Stick().NeedSendStickPos = true;
    return placed;
}

// The opponent's moves

bool MatchShots::IsOpponentsMove(int seatOnTheWire) const {
    const MatchTableItem& rules = Rules();
    // With firstSeat 1, a 2 on the wire is server seat 1. The sender must be the current shooter,
    // and that must not be the own player.
    return m_turnIsOpen && !rules.IsSelfNowShootPlayer() &&
           seatOnTheWire - m_traits.firstSeat == rules.m_iNowShootPlayer;
}

void MatchShots::HandleMoveStickInfo(const MoveStickInfoDef& aim) {
    // The tests run from left to right, so the stick is not touched by a bad record. Messages are
    // held only if SetAimDir answers true, and CallBack_StickSyncNetOK ends that hold.
    if (IsOpponentsMove(aim.cTableNumExtra) && IsValid(aim) &&
        Stick().SetAimDir(AlongTheCloth(aim.f2StickDir), true, false))
        HoldMessages();
}

void MatchShots::CallBack_StickSyncNetOK(bool bShowBallSide) {
    // If the spin selector starts its own replay, the hold goes on until that has ended.
    if (!bShowBallSide || !m_ballSideLayer->ShowSyncByNet())
        ReleaseMessages();
}

void MatchShots::HandleMoveWhiteBallInfo(const MoveWhiteBallInfoDef& placement) {
    // Only the final drop is shown; positions sent during the drag are skipped.
    if (!IsOpponentsMove(placement.cTableNumExtra) || placement.cMoveState != kMoveStateDropped ||
        !IsValid(placement, Rules().Measures()))
        return;
    // Held for the half-second glide, which ends in CallBack_WhiteBallSyncNetOK.
    HoldMessages();
    CueBall().SetShowAimLine(false);
    Stick().Hide();
    CueBall().SetPosByNet(AlongTheCloth(placement.f2WhiteBallPos), kPlacementGlideSeconds, placement.cMoveState);
}

void MatchShots::CallBack_WhiteBallSyncNetOK(Vector3 posWhiteBall, int iMoveState) {
    Log::Info("CallBack_WhiteBallSyncNetOK iMoveState = {}", iMoveState);
    // A shot begun meanwhile has closed the turn, and its own hold must last until the balls are
    // at rest.
    if (!m_turnIsOpen)
        return;
    // The physics ball moves first, since aiming is worked out from its position.
    Physics().Placement().ForceMoveWhiteBall(posWhiteBall, true);
    if (iMoveState == kMoveStateDropped) {
        CueBall().SetShowAimLine(true);
        Stick().ShowWaitPlayerShoot();
    }
    ReleaseMessages();
}

void MatchShots::HandleHitReq(const HitReqDef& request) {
    if (!IsOpponentsMove(request.cTableNumExtra) || !IsValid(request))
        return;
    m_ballSideLayer->SetSide(request.f2BallSideInfo[0], request.f2BallSideInfo[1]);
    // If the stick has to turn, the selector is not started here but by CallBack_StickSyncNetOK,
    // so the two are shown one after the other. Either way messages are held, and the shot report
    // waits.
    if (Stick().SetAimDir(AlongTheCloth(request.f2StickDir), true, false) || m_ballSideLayer->ShowSyncByNet())
        HoldMessages();
    m_gameMainUI->SetNeedAutoSendTimeOut(false);
    // Kept on the stick until HandleHitResult starts the shot with it.
    Stick().SetPowerPercent(request.fPowerPercent);
}

void MatchShots::HandleHitResult(ByteView pMsg) {
    MatchTableItem& rules = Rules();
    const int seat = XConvert::ToObject<HitResultInfoDef>(pMsg).cTableNumExtra;
    // The own report, and one that comes when no turn is open, are dropped before the costly full
    // read.
    if (!m_turnIsOpen || seat - m_traits.firstSeat == rules.MyServerTablePos)
        return;
    // A shot cannot be skipped, so an unsound report ends the match.
    const ShotReport report = ShotReport::Read(pMsg, rules.Measures());
    // The turn is open and the seat is not the own one, so this catches a report sent during the
    // own turn or from a seat that is not shooting.
    if (!IsOpponentsMove(seat))
        throw WireError("the shot report is not the shooter's");

    // Nothing is simulated for this shot, so the rules and the physics are both told the first hit
    // from the report. All of it must be in place before PlayerShoot starts the replay.
    rules.SetOneShootFirstHiting(report.head.cFirstHitIndex);
    Physics().Shot().SetFirstHitByNet(report.head.cFirstHitIndex);
    Physics().SetMovingInfoByNetMsg(report.payload, report.head.uiIntoPocketInfo);
    ++rules.m_iTotalShootCount;
    // The request that carried the power may have been dropped; the shot must be shown all the same.
    PlayerShoot(std::max(Stick().GetPowerPercent(), kLeastPower), true);
}

} // namespace billiards
