/*
 * Defines the shared message codes and the records that travel with them. Each record begins with
 * a MsgHeadDef, as its first member or its base, except ClientServerInfoDef, which comes after a
 * CenterServerResDef. The macro at the end of each record names its fields in declaration order,
 * so adding, removing or moving a field means changing both places. Numbers declared here start at
 * zero, so a partly filled record holds defined values.
 */
#pragma once

#include "foundation/wire/MsgHeadDef.h"

namespace billiards {

/// The message codes that every game shares.
struct FactoryMessage {
    // The codes are above 0x7FFF, so they need more than a signed 16-bit variable: 0xFF01 is 65281
    // as an int but would become -255 there and match no constant.
    static constexpr int KEEP_ALIVE_MSG = 0xFF01;
    static constexpr int DISCONNECT_MSG = 0xFF02;
    static constexpr int SERVER_RECONNECT_MSG = 0xFF03;
    static constexpr int COMMON_KICKOUT_MSG = 0xFF04;
    static constexpr int NETWORK_TEST_MSG = 0xFF05;
    static constexpr int SERVICE_RELOAD_NOTICE = 0xE001;
    static constexpr int AUTHEN_REQ_MSG = 0xFFA0;
    static constexpr int AUTHEN_RES_MSG = 0xFFA1;
    static constexpr int AGAIN_LOGIN_RES_MSG = 0xFFA2;
    static constexpr int ACTIVITY_INFO_CLINENT_MSG = 0xFFA3;
    static constexpr int ACT_GAME_BASE_TASK_MSG = 0xFFA4;
    static constexpr int ACT_GAME_BASE_TIPS_MSG = 0xFFA5;
    static constexpr int ACT_GAME_GET_LIBAO_MSG = 0xFFA6;
    static constexpr int YB_GAME_CLIENT_MSG = 0xFFA7;
    static constexpr int CHANGE_SERVER_MSG = 0xFFA8;
    // The list is not in numeric order, as 0xFF10 follows 0xFFA8, so a new code has to be compared
    // with all of it.
    static constexpr int CENTER_SERVER_INFO_NOTICE_MSG = 0xFF10;
    static constexpr int CENTER_SERVER_UPDATE_NOTICE_MSG = 0xFF11;
    static constexpr int CENTER_CLIENT_GET_CSERVER_LIST_MSG = 0xFF12;
    static constexpr int CENTER_SERVER_COMPETE_START_NOTICE = 0xFF13;
    static constexpr int CENTER_CLIENT_COMPETE_WAIR_START = 0xFF14;
    static constexpr int COMM_BULL_MSG = 0xFF30;
};

struct CommonKeepAliveMsgDef {
    // Where the head is a member, its fields are reached through msgHeadInfo; records derived from
    // MsgHeadDef have them directly.
    MsgHeadDef msgHeadInfo;
    WIRE_FIELDS(msgHeadInfo)
};

struct NetWorkTestDef {
    /// Values of `Type`. The server echoes a probe, and the client acknowledges the echo.
    static constexpr int kProbe = 0;
    static constexpr int kAcknowledgement = 2;

    MsgHeadDef msgHeadInfo;
    std::int8_t Type = 0;
    // Together with Type, the three Rev bytes make up four bytes before the 64-bit field.
    std::int8_t Rev1 = 0;
    std::int8_t Rev2 = 0;
    std::int8_t Rev3 = 0;
    // A point in time, not a duration: a delay comes from subtracting it from a later reading of
    // the same clock. Tools::GetKinetTime counts on this scale, where 1970 already stands at
    // 62,135,596,800,000, hence the 64 bits.
    std::int64_t DelayTime = 0; ///< the sender's local time in milliseconds since the year 1
    WIRE_FIELDS(msgHeadInfo, Type, Rev1, Rev2, Rev3, DelayTime)
};

/// The login to a game server. The last three fields describe a private room.
struct AuthenReqDef : MsgHeadDef {
    std::int32_t UserID = 0;
    std::int32_t ServerID = 0;
    FixedText<32> UserToken;
    FixedText<12> VersionNum;
    // Four single bytes stand before AgentID, and four more, from Language to Extra2, before
    // GroupId, so the wider fields follow groups of four bytes.
    std::int8_t NewGameVer = 0;
    std::int8_t VipType = 0;
    std::int8_t LoginType = 0;
    std::int8_t NowVerType = 0;
    std::int32_t AgentID = 0;
    std::int8_t Language = 0;
    std::int8_t AuthType = 0;
    std::int8_t Extra1 = 0;
    std::int8_t Extra2 = 0;
    std::uint32_t GroupId = 0;
    std::uint32_t RoomCode = 0;
    FixedText<64> RoomRules;
    WIRE_FIELDS_AFTER(MsgHeadDef, UserID, ServerID, UserToken, VersionNum, NewGameVer, VipType, LoginType, NowVerType,
                      AgentID, Language, AuthType, Extra1, Extra2, GroupId, RoomCode, RoomRules)
};

struct AuthenResDef : MsgHeadDef {
    /// Values of `ErrorCode`.
    static constexpr int kInOtherGame = 1;
    static constexpr int kLoggedInElsewhere = 2;

    // One signed byte leaves 127 as the highest refusal; 128 would read as -128 and no longer be
    // above 0.
    std::int8_t ErrorCode = 0; ///< above 0: refused
    std::int8_t AgainInFlag = 0;
    // Brings the two single bytes before it up to four.
    std::int16_t Padding1 = 0;
    std::int32_t UserID = 0;
    std::int32_t GameID = 0;
    std::int32_t ServerID = 0;
    std::int32_t CenterServerID = 0;
    FixedText<20> ServerName;
    std::int32_t ServerTime = 0;
    // Has no fixed size, so it stands last, behind all fields of known size.
    std::string ErrorMessage;
    WIRE_FIELDS_AFTER(MsgHeadDef, ErrorCode, AgainInFlag, Padding1, UserID, GameID, ServerID, CenterServerID,
                      ServerName, ServerTime, ErrorMessage)
};

/// The kick-out.
struct CommonClientResDef : MsgHeadDef {
    /// Values of `iResult`; all but kOnlyWarns end the connection.
    static constexpr int kBackToLogin = 1;
    static constexpr int kOnlyWarns = 2;

    // Values without a name here, such as 0 or 3, end the connection just as kBackToLogin does.
    std::int16_t iResult = 0;
    std::int16_t iFlag = 0;
    std::string strErrorMsg;
    WIRE_FIELDS_AFTER(MsgHeadDef, iResult, iFlag, strErrorMsg)
};

/// Followed by `iNum` ClientServerInfoDef.
struct CenterServerResDef : MsgHeadDef {
    // Both a count and a reason: 3 announces three records, while 0 or less announces none. Check
    // the sign before using it as a size, since -1 turned unsigned is huge.
    std::int32_t iNum = 0; ///< 0 room full, -1 game closed, -2 maintenance
    WIRE_FIELDS_AFTER(MsgHeadDef, iNum)
};

/// A server's public and intranet address, each with its first dotted number in the lowest byte.
struct ClientServerInfoDef {
    std::uint32_t iIP = 0;
    std::int32_t iPort = 0;
    std::uint32_t iIP2 = 0;
    std::int32_t iPort2 = 0;
    WIRE_FIELDS(iIP, iPort, iIP2, iPort2)
};

struct ActivityInfoToClientMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iType = 0;
    std::int32_t iActivityNum = 0;
    WIRE_FIELDS(msgHeadInfo, iType, iActivityNum)
};

struct ActGameBaseTaskInfoMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iState = 0; ///< 0: nothing to show
    std::int32_t iShowType = 0;
    FixedText<64> szClientIcoName;
    FixedText<128> szGameClientShowUrl;
    FixedText<128> szGameClientTips;
    FixedText<64> szGameClientTile;
    WIRE_FIELDS(msgHeadInfo, iState, iShowType, szClientIcoName, szGameClientShowUrl, szGameClientTips,
                szGameClientTile)
};

struct ActGameBaseTaskTipsMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iState = 0;
    // The same capacity as szGameClientTips in ActGameBaseTaskInfoMsgDef, so a text that fits one
    // fits the other.
    FixedText<128> szGameClientTips;
    WIRE_FIELDS(msgHeadInfo, iState, szGameClientTips)
};

struct ActGameGetLiBaoMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iID = 0;
    std::int32_t iPropID = 0;
    std::int32_t iPropNum = 0;
    WIRE_FIELDS(msgHeadInfo, iID, iPropID, iPropNum)
};

// The rest belong to the protocol, though the client neither sends nor reads them.

struct CommonMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iResult = 0;
    WIRE_FIELDS(msgHeadInfo, iResult)
};

struct YBInfoToClientMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iType = 0;
    std::int32_t iYBNum = 0;
    WIRE_FIELDS(msgHeadInfo, iType, iYBNum)
};

struct ChangeServerMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cServerType = 0;
    std::int8_t cBuff = 0;
    // With the two single bytes before it, fills four bytes ahead of the first address.
    std::int16_t iBuff = 0;
    std::uint32_t iIP1 = 0;
    std::int32_t iPort1 = 0;
    std::uint32_t iIP2 = 0;
    std::int32_t iPort2 = 0;
    WIRE_FIELDS(msgHeadInfo, cServerType, cBuff, iBuff, iIP1, iPort1, iIP2, iPort2)
};

struct CommBullMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iGameID = 0;
    std::int32_t iCommPriority = 0;
    std::int8_t cCommType = 0;
    std::int8_t cSubType = 0;
    std::int8_t cOtherType = 0;
    std::int8_t cBullID = 0;
    std::int8_t cVip = 0;
    std::int8_t cLanguageType = 0;
    // Two bytes that round the six single ones before them up to eight.
    std::array<std::int8_t, 2> cBuff{};
    FixedText<32> szNickName;
    FixedText<256> szBullContent;
    FixedText<200> szImgUrl;
    // These numbers come after the texts, so changing the capacity of a text above also changes
    // where they lie.
    std::int32_t iUserID = 0;
    std::int32_t iShowID = 0;
    WIRE_FIELDS(msgHeadInfo, iGameID, iCommPriority, cCommType, cSubType, cOtherType, cBullID, cVip, cLanguageType,
                cBuff, szNickName, szBullContent, szImgUrl, iUserID, iShowID)
};

} // namespace billiards
