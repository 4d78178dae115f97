#pragma once

#include "foundation/wire/MsgHeadDef.h"
#include "physics/table/TableMeasures.h"

#include <span>

// The codes and records that eight-ball and snooker have in common. Only the seats differ: eight-ball counts them from
// 1 and snooker from 0. `IsValid` says whether a record from a peer is safe to act on.
namespace billiards {

struct MatchMessage {
    static constexpr int kGameStart = 0xA010;
    static constexpr int kTurn = 0xA011;
    static constexpr int kMoveStick = 0xA012;
    static constexpr int kMoveWhiteBall = 0xA013;
    static constexpr int kHitRequest = 0xA014;
    static constexpr int kHitResult = 0xA015;
    static constexpr int kTimeOut = 0xA016;
    static constexpr int kGameResult = 0xA020;
};

/// The values of `cWhiteBallState`.
struct WhiteBallState {
    static constexpr std::int8_t kAsItLies = 0;
    static constexpr std::int8_t kBreak = 1;
    /// In hand behind the head string, or in the D.
    static constexpr std::int8_t kBehindTheLine = 2;
    static constexpr std::int8_t kAnywhere = 3;
    /// Snooker only: in the D, after a tie.
    static constexpr std::int8_t kRespottedBlack = 4;
};

/// The values of `cIfLeaveTable`: what follows the game for the player who gets the result.
struct AfterGame {
    static constexpr std::int8_t kStay = 0;
    static constexpr std::int8_t kUnseated = 1;
    static constexpr std::int8_t kTooPoor = 2;
    static constexpr std::int8_t kTooRich = 3;
};

/// The values of `cLossType`, which count only with `cEndWithFoul` 1.
struct LossKind {
    static constexpr std::int8_t kNone = 0;
    static constexpr std::int8_t kFoulOnLastBlack = 1;
    static constexpr std::int8_t kFoulOnEight = 2;
    static constexpr std::int8_t kConceded = 3;
    static constexpr std::int8_t kTimeOuts = 4;
};

/// The `cMoveState` of a ball that has been put down.
inline constexpr std::int8_t kMoveStateDropped = 2;

/// A direction or a place on the cloth as x and z, or a spin point as a fraction of the radius and an angle in degrees.
using FloatPair = std::array<float, 2>;

struct MoveStickInfoDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    std::array<std::int8_t, 3> cBuffAlign{};
    FloatPair f2StickDir{};
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cBuffAlign, f2StickDir)
};

struct MoveWhiteBallInfoDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    std::int8_t cMoveState = 0;
    std::array<std::int8_t, 2> cBuffAlign{};
    float fExTime = 0; ///< seconds for which the ball was held
    FloatPair f2WhiteBallPos{};
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cMoveState, cBuffAlign, fExTime, f2WhiteBallPos)
};

struct HitReqDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    std::int8_t cIfAfterAgainLogin = 0;
    std::uint8_t ucLeftSendTime = 0; ///< seconds left of the turn
    std::int8_t cBuffAlign = 0;
    FloatPair f2StickDir{};
    FloatPair f2BallSideInfo{};
    float fPowerPercent = 0; ///< 0 to 1
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cIfAfterAgainLogin, ucLeftSendTime, cBuffAlign, f2StickDir, f2BallSideInfo,
                fPowerPercent)
};

/// The head of a shot report; see ShotReport.h.
struct HitResultInfoDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    std::uint8_t ucInfoVersion = 0;
    std::uint8_t ucInfoHeadLen = 0;     ///< where the final poses begin
    std::int8_t cFirstHitIndex = 0;     ///< the first ball that the cue ball touched; 0 for none
    std::uint32_t uiIntoPocketInfo = 0; ///< bit n: ball n was potted
    std::uint32_t uiHitBoardState = 0;  ///< bit n: ball n reached a cushion after the first contact
    std::uint32_t uiTotalMsgLen = 0;
    std::uint8_t ucMemSize = 0; ///< tenths of a gigabyte
    std::uint8_t ucQualityLevel = 0;
    std::uint8_t ucCalculateTime = 0; ///< in units of 30 ms
    std::uint8_t ucPureCalculateTime = 0;
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, ucInfoVersion, ucInfoHeadLen, cFirstHitIndex, uiIntoPocketInfo,
                uiHitBoardState, uiTotalMsgLen, ucMemSize, ucQualityLevel, ucCalculateTime, ucPureCalculateTime)
};

/// Says that the turn's clock has started, or run out, on the sender's side.
struct HitTimeDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;          ///< the sender
    std::int8_t cNowPlayerTableNumExtra = 0; ///< the shooter
    std::uint8_t ucNowTotalShootCount = 0;
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cNowPlayerTableNumExtra, ucNowTotalShootCount)
};

/// Follows a result whose `cIfHaveTips` is 1. "NULL" stands for no text and "!@" for a line break.
struct GameResultExTipDef {
    FixedText<128> szTipBeforGameResult;
    FixedText<128> szTipOnGameResult;
    WIRE_FIELDS(szTipBeforGameResult, szTipOnGameResult)
};

constexpr bool IsSeat(int seatFromZero) {
    return seatFromZero == 0 || seatFromZero == 1;
}

/// Finite and long enough to be normalised.
bool IsDirection(FloatPair direction);
bool IsSpinPoint(FloatPair spin);
bool IsPower(float power);
/// On the bed or in the mouth of a pocket.
bool IsOnTable(FloatPair position, const TableMeasures& table);
/// Each id from 1 to the rack's size, once.
bool IsRack(std::span<const std::int8_t> ballIds);

// These leave the seat to the caller, who knows whose turn it is.
bool IsValid(const MoveStickInfoDef& aim);
bool IsValid(const MoveWhiteBallInfoDef& placement, const TableMeasures& table);
bool IsValid(const HitReqDef& request);

} // namespace billiards
