#pragma once

#include "match/wire/AgainLogin.h"

// The snooker match's messages. Unlike the table games' common records, these count seats from 0.
namespace billiards {

struct SNK_FactoryMessage {
    static constexpr int SNK_GAME_START_SERVER_MSG = MatchMessage::kGameStart;
    static constexpr int SNK_HIT_SERVER_MSG = MatchMessage::kTurn;
    static constexpr int SNK_MOVE_STICK_INFO_MSG = MatchMessage::kMoveStick;
    static constexpr int SNK_MOVE_WHITE_BALL_INFO_MSG = MatchMessage::kMoveWhiteBall;
    static constexpr int SNK_HIT_REQ_MSG = MatchMessage::kHitRequest;
    static constexpr int SNK_HIT_RESULT_INFO_MSG = MatchMessage::kHitResult;
    static constexpr int SNK_HIT_TIME_OUT_MSG = MatchMessage::kTimeOut;
    static constexpr int SNK_GAME_SCORE_INFO_MSG = 0xA017;
    static constexpr int SNK_PLAYER_SURRENDER_MSG = 0xA018;
    static constexpr int SNK_PLAYER_SURRENDER_SERVER = 0xA019;
    static constexpr int SNK_GAME_RESULT_SERVER_MSG = MatchMessage::kGameResult;
    static constexpr int SNK_GAME_DRAW_SERVER_MSG = 0xA021; ///< a bare MsgHeadDef
    static constexpr int SNK_MOVE_COLOR_BALL_INFO_MSG = 0xA022;
    static constexpr int SNK_SYNC_ALL_BALLS_POSITION = 0xA023;
    static constexpr int EB_HIT_TIME_BEGIN_MSG = 0xA024;
};

using SNK_MoveStickInfoDef = MoveStickInfoDef;
using SNK_MoveWhiteBallInfoDef = MoveWhiteBallInfoDef;
using SNK_HitReqDef = HitReqDef;
using SNK_HitResultInfoDef = HitResultInfoDef;
using SNK_GameResultExTipDef = GameResultExTipDef;
using SNK_V3 = ShortVector3;
using SNK_ObjectInfo = BallPose;

struct SNK_GameStartServerDef {
    MsgHeadDef msgHeadInfo;
    std::array<std::int8_t, 16> cBallIndex{};          ///< ball ids by rack position
    std::array<std::uint8_t, 2> cPlayerHighestScore{}; ///< the highest breaks on record; a break may pass 127
    std::array<std::int8_t, 2> cBuffAlign{};
    std::array<std::int64_t, 2> liPlayerMoney{};
    WIRE_FIELDS(msgHeadInfo, cBallIndex, cPlayerHighestScore, cBuffAlign, liPlayerMoney)
};

/// A turn begins.
struct SNK_HitServerDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0; ///< the shooter
    std::int8_t cHitState = 0;      ///< 1: the opponent fouled
    std::int8_t cWhiteBallState = 0;
    std::int8_t cComboNum = 0;            ///< above 1: the shooter plays on
    std::int8_t cPlayerNextBallIndex = 0; ///< 0 a red, 1 any colour, 2 to 7 the colour of that value
    std::int8_t cIfAfterAgainLogin = 0;
    std::int8_t cBallPotComboCount = 0;
    std::int8_t cLastShootBreakInfo = 0;
    std::int8_t cShowSendTime = 0; ///< seconds on the clock, if above 0
    std::int8_t cCanSurrend = 0;
    std::array<std::int8_t, 2> cBuffAlign{};
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cHitState, cWhiteBallState, cComboNum, cPlayerNextBallIndex,
                cIfAfterAgainLogin, cBallPotComboCount, cLastShootBreakInfo, cShowSendTime, cCanSurrend, cBuffAlign)
};

struct SNK_HitTimeOutDef : HitTimeDef {
    std::uint8_t cBuffAlign = 0;
    WIRE_FIELDS_AFTER(HitTimeDef, cBuffAlign)
};
using SNK_HitTimeBeginDef = SNK_HitTimeOutDef;

struct SNK_ScoreInfoDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    // Points: a frame's score and a break may pass 127, so these bytes are unsigned.
    std::uint8_t cPlayerScore = 0; ///< that player's score in the frame
    std::uint8_t iTurnScore = 0;   ///< the current break
    std::array<std::int8_t, 3> cBuffAlign{};
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cPlayerScore, iTurnScore, cBuffAlign)
};

struct SNK_PlayerSurrenderDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra)
};
using SNK_PlayerSurrenderServerDef = SNK_PlayerSurrenderDef;

struct SNK_GameResultServerDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cIfLeaveTable = 0; ///< see AfterGame
    std::array<std::int8_t, 2> cMaxBallPotComboNum{};
    std::int8_t cWinPos = 0; ///< negative for nobody
    std::array<std::int32_t, 2> iGameScore{};
    std::array<std::int32_t, 2> cHighestComboScore{};
    std::array<std::int64_t, 2> liShowMoneyResult{};
    std::array<std::int64_t, 2> liMoneyResult{};
    std::array<std::int64_t, 2> liNewMoney{};
    std::int8_t cEndWithFoul = 0;
    std::int8_t cLossType = 0; ///< see LossKind
    std::int8_t cIfHaveTips = 0;
    std::int8_t cBuffAlign = 0;
    WIRE_FIELDS(msgHeadInfo, cIfLeaveTable, cMaxBallPotComboNum, cWinPos, iGameScore, cHighestComboScore,
                liShowMoneyResult, liMoneyResult, liNewMoney, cEndWithFoul, cLossType, cIfHaveTips, cBuffAlign)
};

/// A colour put down by hand with the test overlay.
struct SNK_MoveColorBallInfoDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    std::int8_t cMoveState = 0;
    std::array<std::int8_t, 2> cBuffAlign{};
    float fExTime = 0;
    std::int32_t iBallID = 0;
    FloatPair f2ColorBallPos{};
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cMoveState, cBuffAlign, fExTime, iBallID, f2ColorBallPos)
};

struct SNK_SyncAllBallsPosition {
    MsgHeadDef msgHeadInfo;
    std::array<SNK_ObjectInfo, 17> allBallInfo{};
    WIRE_FIELDS(msgHeadInfo, allBallInfo)
};

/// Follows the table games' common record in the message that restores a running frame.
struct SNK_GameAgainLoginExtraDef {
    static constexpr std::size_t kOffset = 24;
    static constexpr TableKind kTable = TableKind::Snooker;

    bool HasValidSeats() const { return IsSeat(cNowShootPlayer); }

    std::int8_t cNowShootPlayer = 0;
    std::int8_t cPlayerState = 0;
    std::array<std::uint8_t, 2> cPlayerScore{}; ///< unsigned, as in SNK_ScoreInfoDef
    std::array<std::int8_t, 16> cBallIndex{};
    std::int8_t cIfWhiteBallFreeMove = 0; ///< 1: the cue ball lies at f2WhiteBallPos
    std::int8_t cIfFristRealShoot = 0;
    std::array<std::uint8_t, 2> cPlayerHighestScore{};
    std::array<std::int8_t, 2> cBufferAlign{};
    std::array<std::int8_t, 6> cColorBallResetState{}; ///< yellow to black; 1: to be re-spotted
    FloatPair f2WhiteBallPos{};
    std::int32_t iTotalShootCount = 0;
    FloatPair f2StickDir{};
    FloatPair f2BallSideInfo{};
    float fPowerPercent = 0;
    WIRE_FIELDS(cNowShootPlayer, cPlayerState, cPlayerScore, cBallIndex, cIfWhiteBallFreeMove, cIfFristRealShoot,
                cPlayerHighestScore, cBufferAlign, cColorBallResetState, f2WhiteBallPos, iTotalShootCount, f2StickDir,
                f2BallSideInfo, fPowerPercent)
};
using SNK_AgainLogin = AgainLogin<SNK_GameAgainLoginExtraDef>;

bool IsValid(const SNK_GameStartServerDef& start);
bool IsValid(const SNK_HitServerDef& turn);
/// Leaves the seat to the caller, who knows whose turn it is.
bool IsValid(const SNK_MoveColorBallInfoDef& placement);

} // namespace billiards
