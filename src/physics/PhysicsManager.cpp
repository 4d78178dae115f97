/*
 * Runs the visible table of a match. In a frame the simulation of an own shot is stepped first,
 * then the display clock moves on and the balls are shown from their keyframes, which a received
 * shot brings along ready made. The display is held back when it would overtake the simulated
 * time. The client hears of the first contact, the end of the simulation and the sounds; the end
 * of the replay is offered to it and otherwise goes out as an in-process message.
 */
#include "physics/PhysicsManager.h"

#include "engine/scene/Node.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "physics/ball/ReplaySounds.h"
#include "physics/driver/DrawTestTrace.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr double kFrameBudgetSeconds = 0.018;
constexpr int kStepsPerBudgetCheck = 10;
/// How long an own shot is looked at after the last ball has stopped.
constexpr float kLingerSeconds = 0.5f;

Handle<PhysicsManager> g_instance;
Handle<PhysicsOverlay> g_overlay;

Keyframes::View TracedKeyframes(const BallListener& ball, TraceType type) {
    if (type == TraceType::Sent && !ball.GetMoveInfoArr().empty())
        return ball.GetMoveInfoArr();
    return type == TraceType::None ? Keyframes::View() : ball.GetMoveInfos();
}

} // namespace

Handle<PhysicsManager> PhysicsManager::Instance() {
    return g_instance;
}

void PhysicsManager::SetOverlay(Handle<PhysicsOverlay> overlay) {
    g_overlay = overlay;
}

void PhysicsManager::OnCreate() {
    // A second manager removes its own node and leaves the first one in charge.
    if (g_instance) {
        GetNode().Destroy();
        return;
    }
    g_instance = this;
    m_table.SetDiagnostics(true);
    Shot().onFirstHit = [this](int ballId) {
        if (m_client)
            Guarded([&] { m_client->CallBack_PhysicOneShootFirstHit(ballId); });
    };
    // One trace for each ball, pushed in id order, because DrawTraceLine looks the traces up by
    // ball id.
    for (const BallListener& ball : m_table.Balls()) {
        const std::string name = ball.ID() == kCueBallId ? "whiteBall" : fmt::format("commBall_{}", ball.ID());
        m_traces.push_back(Node::Create(name + "_dt", &GetNode())->AddComponent<DrawTestTrace>());
    }
    m_traces[kCueBallId]->SetColor(Color::White());
}

void PhysicsManager::OnFrame() {
    // The target is the time that Replay is about to reach in this same frame. Without a replay it
    // is 0, and the frame budget alone limits the stepping.
    if (InMove())
        Simulate(m_bIsSyncToRender ? m_fSyncTime + Clock::DeltaTime() : 0);
    if (m_bIsSyncToRender)
        Replay(Clock::DeltaTime());
}

void PhysicsManager::OneGameRestart(std::span<const int> ballPosIndex) {
    OneGameEnd();
    m_fSyncTime = 0;
    m_statistics = {};
    ShowStatistics();
    ClearTraces();
    Placement().Rack(ballPosIndex);
}

void PhysicsManager::OneGameEnd() {
    m_bIsSyncToRender = false;
    Shot().Abandon();
}

void PhysicsManager::ShowWaitPlayerShoot(bool firstShoot, bool afterAgainLogin) {
    if (!Placement().PrepareTurn(firstShoot, afterAgainLogin))
        InsideMsgUtil::SendInsideMsg(PhysicsMsg::CLICK_QUIT);
}

Vector3 PhysicsManager::GetOneAimBall() {
    const int id = m_client ? m_client->GetNowPlayerFirstAimBall() : 0;
    const BallListener* ball = id == kCueBallId ? nullptr : GetBallByID(id);
    const Vector3 pos = ball && ball->IsOnTable() ? ball->Position() : Vector3();
    Log::Info("ir = GetOneAimBall [{}], ({:.7f}, {:.7f}, {:.7f})", id, pos.x, pos.y, pos.z);
    return pos;
}

void PhysicsManager::StartShot(const Impulse& impulse) {
    m_bSimulateToSlow = false;
    // A length left over from a received shot would otherwise decide when the replay of this one
    // ends.
    m_netMoveTime.reset();
    m_stepReleased = false;
    m_sinceShotStart.Restart();
    m_lOneSimulateRealUseTick = 0;
    m_lOneSimulateSendMsgLength = 0;
    ClearTraces();
    Shot().StartShot(impulse);
}

void PhysicsManager::SetMovingInfoByNetMsg(const ShotPayload& payload, std::uint32_t intoPocketMask) {
    if (payload.balls.size() != m_table.Balls().size())
        throw std::invalid_argument("the shot was played on another kind of table");
    // The shift is applied before the mask: with 0b1010, ball 3 gives 1 and counts as dropped,
    // while ball 2 gives 0.
    for (BallListener& ball : m_table.Balls())
        ball.SetMovingInfoByNetMsg(intoPocketMask >> ball.ID() & 1, payload.balls[ball.ID()]);
    m_netMoveTime = payload.Duration();
}

void PhysicsManager::ShootOnWhiteBall(float powerPercent) {
    m_fSyncTime = 0;
    m_bIsSyncToRender = true;
    if (m_client)
        m_client->PlaySegmentationSound("stick_hit_ball", powerPercent);
}

void PhysicsManager::Simulate(float displayTarget) {
    const Stopwatch frame;
    for (int steps = 1; MayStep() && Shot().Step(); ++steps) {
        if (!InMove()) {
            ReportShotEnd();
            DrawTraceLine();
            break;
        }
        // The budget yields to the display: with 0.9 s simulated and a target of 1.0 s, stepping
        // goes on past 18 ms until the target is reached.
        if (steps % kStepsPerBudgetCheck == 0 && Shot().MoveTime() >= displayTarget &&
            frame.Seconds() >= kFrameBudgetSeconds)
            break;
    }
    m_lOneSimulateRealUseTick += frame.Ticks();
}

bool PhysicsManager::MayStep() {
    // The exchange uses up the release, so one click allows one step.
    return !m_bTestMode || Shot().Phase() == StateOfOneShootSimulate::OSS_BEFOR_FIRST_HIT ||
           std::exchange(m_stepReleased, false);
}

void PhysicsManager::ReportShotEnd() {
    const std::int64_t ticks = m_sinceShotStart.Ticks();
    if (m_client)
        m_client->CallBack_PhysicAllBallStop(Shot().FirstHitIndex(), ticks, m_lOneSimulateRealUseTick);
    // Comes after the callback, so that a length which the client sets there through
    // SetSendMsgLength is counted for this shot.
    m_statistics.Add(ticks, m_lOneSimulateRealUseTick, m_lOneSimulateSendMsgLength);
    ShowStatistics();
    Log::Info("shot info -> time : {} s    caluTime : {} ms   totleByte : {} kb", Shot().MoveTime(),
              ticks / ShotStatistics::kTicksPerMillisecond, m_statistics.TotalBytes() / 1024);
}

void PhysicsManager::Replay(float seconds) {
    const float previous = std::exchange(m_fSyncTime, m_fSyncTime + seconds);
    if (InMove())
        HoldDisplayBehindSimulation();
    if (m_fSyncTime != previous)
        PlaySounds(ShowBallsAtSyncTime());

    // An own shot of 6.2 s ends its replay at 6.7 s on the display clock, a received one of that
    // length at 6.2 s.
    if (InMove() || m_fSyncTime < m_netMoveTime.value_or(Shot().MoveTime() + kLingerSeconds))
        return;
    // Cleared before anyone is told, so that a listener that starts the next replay at once does
    // not have it switched off again.
    m_bIsSyncToRender = false;
    if (!m_client || !m_client->TakeReplayEnd())
        InsideMsgUtil::SendInsideMsg(PhysicsMsg::ALL_BALLS_STOP);
}

void PhysicsManager::HoldDisplayBehindSimulation() {
    const float moveTime = Shot().MoveTime();
    const bool wasSlow = std::exchange(m_bSimulateToSlow, m_fSyncTime > moveTime);
    if (!m_bSimulateToSlow)
        return;
    Log::Write(wasSlow ? LogType::Info : LogType::Error,
               fmt::format("PhysicsManager::update simulate too slow {} > {}", m_fSyncTime, moveTime));
    m_fSyncTime = moveTime;
}

ReplaySounds PhysicsManager::ShowBallsAtSyncTime() {
    ReplaySounds sounds;
    for (BallListener& ball : m_table.Balls()) {
        // The sync stands first in the condition, because the ball has to be moved in practice
        // too, where only the message is dropped.
        if (ball.SyncToTargetByTime(m_fSyncTime, sounds) && !(m_client && m_client->IsPractising()))
            InsideMsgUtil::SendInsideMsg(PhysicsMsg::BALL_TO_POCKET_BOTTOM, ball.ID());
    }
    return sounds;
}

void PhysicsManager::PlaySounds(const ReplaySounds& sounds) {
    for (const SoundType type : ReplaySounds::kTypes) {
        const float volume = sounds.Volume(type);
        if (volume <= 0 || !m_client)
            continue;
        m_client->PlaySegmentationSound(ReplaySounds::KeyOf(type), volume);
        if (type == SoundType::BALL_HIT_POCKET_BOTTOM)
            Log::Info("pocket bottom sound volume : {}", volume);
    }
}

void PhysicsManager::ScrubTo(float time) {
    m_fSyncTime = std::max(time, 0.0f);
    ShowBallsAtSyncTime();
}

void PhysicsManager::DrawTraceLine() {
    ClearTraces();
    if (!g_overlay)
        return;
    for (const BallListener& ball : m_table.Balls()) {
        for (const BallMoveInfo& frame : TracedKeyframes(ball, g_overlay->GetTraceType()))
            m_traces[ball.ID()]->AddDot(frame.ptPos);
    }
}

void PhysicsManager::ClearTraces() {
    for (const Handle<DrawTestTrace>& trace : m_traces)
        trace->Clear();
}

void PhysicsManager::ShowStatistics() const {
    if (g_overlay)
        g_overlay->ShowShootInfo(m_statistics.Text());
}

} // namespace billiards
