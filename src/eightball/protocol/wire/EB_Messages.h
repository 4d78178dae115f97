#pragma once

#include "match/wire/AgainLogin.h"

// The eight-ball match's messages. Seat fields count from 1, with 0 for nobody; arrays are indexed by seat from 0.
namespace billiards {

struct EB_FactoryMessage {
    static constexpr int EB_GAME_START_SERVER_MSG = MatchMessage::kGameStart;
    static constexpr int EB_HIT_SERVER_MSG = MatchMessage::kTurn;
    static constexpr int EB_MOVE_STICK_INFO_MSG = MatchMessage::kMoveStick;
    static constexpr int EB_MOVE_WHITE_BALL_INFO_MSG = MatchMessage::kMoveWhiteBall;
    static constexpr int EB_HIT_REQ_MSG = MatchMessage::kHitRequest;
    static constexpr int EB_HIT_RESULT_INFO_MSG = MatchMessage::kHitResult;
    static constexpr int EB_HIT_TIME_OUT_MSG = MatchMessage::kTimeOut;
    static constexpr int EB_HIT_TIME_BEGIN_MSG = 0xA017;
    static constexpr int EB_GAME_RESULT_SERVER_MSG = MatchMessage::kGameResult;
};

using EB_MoveStickInfoDef = MoveStickInfoDef;
using EB_MoveWhiteBallInfoDef = MoveWhiteBallInfoDef;
using EB_HitReqDef = HitReqDef;
using EB_HitTimeOutDef = HitTimeDef;
using EB_HitTimeBeginDef = HitTimeDef;
using EB_GameResultExTipDef = GameResultExTipDef;
using EB_V3 = ShortVector3;
using EB_ObjectInfo = BallPose;
using EB_HRI_OneBallInfoDef = OneBallInfoDef;

/// A keyframe in the older layout of the shot report, which has no volume byte.
struct EB_HRI_InfoDetailDef {
    std::uint16_t ui16Time = 0;
    std::uint8_t ucState = 0;
    EB_ObjectInfo ballInfo;
    WIRE_FIELDS(ui16Time, ucState, ballInfo)
};

struct EB_GameStartServerDef {
    MsgHeadDef msgHeadInfo;
    std::array<std::int8_t, 15> cBallIndex{}; ///< ball ids by rack position
    std::int8_t Padding1 = 0;
    std::int32_t Padding2 = 0;
    std::array<std::int64_t, 2> liPlayerMoney{};
    WIRE_FIELDS(msgHeadInfo, cBallIndex, Padding1, Padding2, liPlayerMoney)
};

/// A turn begins.
struct EB_HitServerDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0; ///< the shooter
    std::int8_t cHitState = 0;      ///< 1 picks the other wording of the turn's tip: the opponent timed out
    std::int8_t cWhiteBallState = 0;
    std::int8_t cComboNum = 0;             ///< above 1: the shooter plays on
    std::int8_t cPlayerOfSmallNumBall = 0; ///< 0 while the table is open
    std::int8_t cIfAfterAgainLogin = 0;
    std::int8_t cBallPotComboCount = 0;  ///< the pot streak so far
    std::int8_t cLastShootBreakInfo = 0; ///< see EB_BreakInfo
    std::int8_t cShowSendTime = 0;       ///< seconds on the clock, if above 0
    std::int8_t cResetBalls = 0;         ///< 1: rack again before this turn
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cHitState, cWhiteBallState, cComboNum, cPlayerOfSmallNumBall,
                cIfAfterAgainLogin, cBallPotComboCount, cLastShootBreakInfo, cShowSendTime, cResetBalls)
};

/// What the last shot potted, if it was the break.
struct EB_BreakInfo {
    bool wasBreak = false;
    int smallBalls = 0;
    int bigBalls = 0;

    static EB_BreakInfo Unpack(std::int8_t bits);
    std::int8_t Pack() const;
};

struct EB_HitResultInfoDef : HitResultInfoDef {
    std::int32_t HitBoardCount = 0; ///< how many balls reached a cushion
    WIRE_FIELDS_AFTER(HitResultInfoDef, HitBoardCount)
};

struct EB_GameResultServerDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cIfLeaveTable = 0; ///< see AfterGame
    std::array<std::int8_t, 2> cMaxBallPotComboNum{};
    std::int8_t cWinPos = 0;
    std::array<std::int64_t, 2> liShowMoneyResult{};
    std::array<std::int64_t, 2> liMoneyResult{};
    std::array<std::int64_t, 2> liNewMoney{};
    std::int8_t cEndWithFoul = 0;
    std::int8_t cLossType = 0; ///< see LossKind
    std::int8_t cIfHaveTips = 0;
    WIRE_FIELDS(msgHeadInfo, cIfLeaveTable, cMaxBallPotComboNum, cWinPos, liShowMoneyResult, liMoneyResult, liNewMoney,
                cEndWithFoul, cLossType, cIfHaveTips)
};

/// Takes the place of the table games' common record in the message that restores a running game.
struct EB_GameAgainLoginExtraDef {
    static constexpr std::size_t kOffset = 0;
    static constexpr TableKind kTable = TableKind::Pool;

    bool HasValidSeats() const;

    MsgHeadDef msgHeadInfo;
    std::int8_t cNowShootPlayer = 0;
    std::int8_t cPlayerState = 0;
    std::int8_t cPlayerOfSmallNumBall = 0;
    std::array<std::int8_t, 15> cBallIndex{};
    std::int8_t cIfWhiteBallFreeMove = 0; ///< 1: the cue ball lies at f2WhiteBallPos
    std::int8_t cIfFristRealShoot = 0;    ///< 0: the cue ball is to be placed as for the break
    FloatPair f2WhiteBallPos{};
    std::int32_t iTotalShootCount = 0;
    FloatPair f2StickDir{};
    FloatPair f2BallSideInfo{};
    float fPowerPercent = 0;
    WIRE_FIELDS(msgHeadInfo, cNowShootPlayer, cPlayerState, cPlayerOfSmallNumBall, cBallIndex, cIfWhiteBallFreeMove,
                cIfFristRealShoot, f2WhiteBallPos, iTotalShootCount, f2StickDir, f2BallSideInfo, fPowerPercent)
};
using EB_AgainLogin = AgainLogin<EB_GameAgainLoginExtraDef>;

bool IsValid(const EB_GameStartServerDef& start);
bool IsValid(const EB_HitServerDef& turn);

std::string ToString(const EB_V3& vector);
std::string ToString(const EB_ObjectInfo& pose);
std::string ToString(const EB_HitResultInfoDef& head);

} // namespace billiards
