/*
 * Turns the player's own moves into wire records and hands them to the inherited Send. Each record
 * opens with the own seat, shifted by the number at which the game starts counting. Stick, cue
 * ball and hit request records are built from the arguments alone, while the shot report also
 * reads the finished simulation from PhysicsManager, so SendHitResult must run after the physics
 * has computed the shot. The game's subclass lays out that report through WriteShotReport, and
 * ClockRecord gives subclasses a ready-made record for their clock messages.
 */
#include "match/protocol/MatchSendMsg.h"

#include "engine/app/Device.h"
#include "foundation/wire/XConvert.h"
#include "match/state/MatchTableItem.h"
#include "match/view3d/QualityManage.h"
#include "physics/PhysicsManager.h"

#include <algorithm>

namespace billiards {
namespace {

// Brings a tick count into the range of one byte: 3,000,000 ticks are reported as 10, and anything
// from 76,500,000 ticks up as 255.
constexpr std::int64_t kTicksPerReportedUnit = 300'000;
constexpr std::int64_t kMegabytesPerGigabyte = 1024;

// Clamps before narrowing, because a bare cast would wrap: 256 would arrive as 0, whereas here it
// arrives as 255. Negative values become 0.
std::uint8_t CappedByte(std::int64_t value) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, UINT8_MAX));
}

// For example, 1536 bytes give "[1536:1.50kb]".
std::string SizeText(std::ptrdiff_t bytes) {
    return fmt::format("[{}:{:.2f}kb]", bytes, static_cast<double>(bytes) / 1024);
}

/// The size before compression, the size sent, and the saving.
void LogReportSizes(const Bytes& message, const ShotPayload& payload) {
    // SendHitResult does not set ucInfoHeadLen in the head it builds, so the head is read back
    // from the written message.
    const auto head = XConvert::ToObject<HitResultInfoDef>(message);
    const std::ptrdiff_t records = std::ssize(payload.WriteStream());
    const std::ptrdiff_t plain =
        head.ucInfoHeadLen + std::ssize(payload.balls) * XConvert::GetObjectSize<BallPose>() + records;
    Log::Info("SendHitResult byteBallInfos len[{0}] iOffset[{0}]", records);
    Log::Info("SendHitResult {} {} {} firstHitBall[{}]", SizeText(plain), SizeText(std::ssize(message)),
              SizeText(plain - std::ssize(message)), int{head.cFirstHitIndex});
}

} // namespace

std::int8_t MatchSendMsg::OwnSeat() const {
    return static_cast<std::int8_t>(MatchTableItem::Instance()->MyServerTablePos + m_firstSeat);
}

// Both seats get the same shift, so they are equal in the record when MyServerTablePos equals
// m_iNowShootPlayer.
HitTimeDef MatchSendMsg::ClockRecord() const {
    const MatchTableItem& table = *MatchTableItem::Instance();
    return {.cTableNumExtra = OwnSeat(),
            .cNowPlayerTableNumExtra = static_cast<std::int8_t>(table.m_iNowShootPlayer + m_firstSeat),
            .ucNowTotalShootCount = static_cast<std::uint8_t>(table.m_iTotalShootCount)};
}

// The height is dropped: x and z fill the two floats of the record.
void MatchSendMsg::SendMoveStickInfo(Vector3 v3Dir) const {
    Send(MatchMessage::kMoveStick, MoveStickInfoDef{.cTableNumExtra = OwnSeat(), .f2StickDir = {v3Dir.x, v3Dir.z}});
}

void MatchSendMsg::SendMoveWhiteBallInfo(Vector3 posWhiteBall, float fDeltaTime, int iMoveState) const {
    Send(MatchMessage::kMoveWhiteBall, MoveWhiteBallInfoDef{.cTableNumExtra = OwnSeat(),
                                                            .cMoveState = static_cast<std::int8_t>(iMoveState),
                                                            .fExTime = fDeltaTime,
                                                            .f2WhiteBallPos = {posWhiteBall.x, posWhiteBall.z}});
    Log::Info("SendMoveWhiteBallInfo [{}] {:.7f} {}", iMoveState, posWhiteBall.x, posWhiteBall.z);
}

// Here the direction comes already flattened, so v2Dir.y travels where SendMoveStickInfo puts
// v3Dir.z.
void MatchSendMsg::SendHitReq(Vector2 v2Dir, Vector2 v2BallSideInfo, float fPowerPercent, int iLeftTime) const {
    Send(MatchMessage::kHitRequest, HitReqDef{.cTableNumExtra = OwnSeat(),
                                              .ucLeftSendTime = static_cast<std::uint8_t>(iLeftTime),
                                              .f2StickDir = {v2Dir.x, v2Dir.y},
                                              .f2BallSideInfo = {v2BallSideInfo.x, v2BallSideInfo.y},
                                              .fPowerPercent = fPowerPercent});
}

void MatchSendMsg::SendHitResult(int cFirstHitIndex, std::int64_t liCalculateTicks,
                                 std::int64_t liPureCalculateTicks) const {
    PhysicsManager& physics = *PhysicsManager::Instance();
    const ShotSimulation& shot = physics.Shot();
    // Memory is sent in tenths of a gigabyte. Multiplying before the division keeps the tenth:
    // 1536 MB gives 15360 / 1024 = 15. Without a QualityManage the level is sent as 0.
    const HitResultInfoDef head{
        .cTableNumExtra = OwnSeat(),
        .cFirstHitIndex = static_cast<std::int8_t>(cFirstHitIndex),
        .uiIntoPocketInfo = shot.IntoPocketMask(),
        .uiHitBoardState = shot.HitBoardMask(),
        .ucMemSize = CappedByte(std::int64_t{Device::Current().memoryMegabytes} * 10 / kMegabytesPerGigabyte),
        .ucQualityLevel = CappedByte(QualityManage::Instance() ? QualityManage::Instance()->CurQualityLevel() : 0),
        .ucCalculateTime = CappedByte(liCalculateTicks / kTicksPerReportedUnit),
        .ucPureCalculateTime = CappedByte(liPureCalculateTicks / kTicksPerReportedUnit)};
    // Bit n of the mask stands for the ball with ID n, so a mask of 10 (binary 1010) marks balls 1
    // and 3. A bit whose ball is not among ObjectBalls() marks nothing here.
    for (const BallListener& ball : physics.Table().ObjectBalls())
        if (head.uiIntoPocketInfo >> ball.ID() & 1U)
            MatchTableItem::Instance()->SetBallIntoPocket(ball.ID());

    const ShotPayload payload = shot.Payload();
    const Bytes message = WriteShotReport(head, payload);
    Send(MatchMessage::kHitResult, message);
    physics.SetSendMsgLength(std::ssize(message));
    LogReportSizes(message, payload);
}

} // namespace billiards
