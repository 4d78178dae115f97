/*
 * Pairs message types with the records they carry and names the values used in them. Some records
 * derive from MsgHeadDef and list their fields with WIRE_FIELDS_AFTER, others hold the head as a
 * member and list it first with WIRE_FIELDS. The field list sets what is sent and in which order,
 * padding included, so a member left out of it does not travel. Type and record are matched by
 * hand where a message is sent or read. A change of order or width has to be made on the server as
 * well.
 */
#pragma once

#include "foundation/wire/MsgHeadDef.h"

// What every table game exchanges with its server. Seats count from 1 with 0 for none, except where a field says so.
namespace billiards {

struct AG_FactoryMessage {
    static constexpr int GAME_GAMEINFO_RES_MSG = 0xA001;
    static constexpr int GAME_PLAYER_INFO_MSG = 0xA002;
    static constexpr int GAME_LEVAVE_TABLE_REQ_MSG = 0xA003;
    static constexpr int GAME_LEVAVE_TABLE_MSG = 0xA004;
    static constexpr int GAME_READY_REQ_MSG = 0xA005; ///< a bare MsgHeadDef
    static constexpr int GAME_READY_NOTICE_MSG = 0xA006;
    static constexpr int GAME_AGAIN_LOGIN_MSG = 0xA007;
    static constexpr int GAME_SITDOWN_REQ_MSG = 0xA008;
    static constexpr int GAME_SITDOWN_RES_MSG = 0xA009;
    // Emotes, quick words and props all go out under this one type as a FaceChatMsgDef; ChatType
    // tells them apart.
    static constexpr int GAME_FACE_CHAT_MSG = 0xA00C;
    static constexpr int GAME_TUO_GAN_MSG = 0xA00E;
    static constexpr int GAME_UPDATE_LV_NOTICE = 0xE017;
    static constexpr int GAME_REFRESH_USERINFO = 0xE018;
};

struct FdCommonMessageTypes {
    static constexpr int AUTH_REQ_TYPE = 0x1001;
};

// The order fixes the numbers on the wire: Success is 0, Watch 1 and StandUp 2. A new value
// belongs at the end. A record that was never filled reads as Success.
enum class SitDownStatus : std::int8_t { Success, Watch, StandUp };
// Numbered by order as well, from Txt 0 to PlayerDetailEmoji 3. AG_SendMsg sends all but Txt.
enum class GameChatType : std::int8_t { Txt, Quick, Emoji, PlayerDetailEmoji };

/// The values of `GameInfoResDef::ResType`.
struct GameInfoKind {
    static constexpr std::int8_t kMustSitDown = 0;
    static constexpr std::int8_t kResuming = 1;
    static constexpr std::int8_t kSeated = 2;
};

/// The values of `iLeaveState`.
struct LeaveState {
    static constexpr int kCameBack = -1;
    static constexpr int kLeft = 0;
    static constexpr int kOffline = 1;
    static constexpr int kChangeTable = 2;
    static constexpr int kUnseated = 3;
    static constexpr int kExit = 10;
    static constexpr int kStoodUp = 99;
};

struct GameInfoResDef : MsgHeadDef {
    std::int8_t ResType = 0;
    std::int8_t MinStartNum = 0;
    // Fills 1 + 1 + 2 = 4 bytes, so that BasePoint starts on a multiple of four after the head.
    std::int16_t Padding = 0;
    std::int32_t BasePoint = 0;
    std::int32_t SendCardTime = 0; ///< seconds a turn
    std::int32_t MaxTimeoutCount = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, ResType, MinStartNum, Padding, BasePoint, SendCardTime, MaxTimeoutCount)
};

struct ClientPlayerInfoDef : MsgHeadDef {
    std::int32_t UserID = 0;
    FixedText<32> szUserName;
    FixedText<32> szNickName;
    FixedText<200> szShowUrl; ///< the avatar's address
    FixedText<20> szIP;
    // The fields before it take 4 + 32 + 32 + 200 + 20 = 288 bytes, so with these four liMoney
    // starts 292 bytes after the head. Dropping it would shift every later field.
    std::int32_t Padding1 = 0;
    std::int64_t liMoney = 0;
    // A whole number here, but a float in AG_PlayerNode and PlayerUpdateLvdDef. A float holds
    // every whole number only up to 16,777,216.
    std::int32_t nowExp = 0;
    std::int32_t iWinNum = 0;
    std::int32_t iAllNum = 0;
    // 0 says that the player has no seat. AG_TableItem indexes its server seats from 0, so seat 1
    // here is index 0 there.
    std::int8_t cServerTablePos = 0;
    std::int8_t cSexType = 0;
    std::int8_t cIfReady = 0;
    std::int8_t cIfDis = 0; ///< 1: offline
    std::int32_t timeoutCount = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, UserID, szUserName, szNickName, szShowUrl, szIP, Padding1, liMoney, nowExp, iWinNum,
                      iAllNum, cServerTablePos, cSexType, cIfReady, cIfDis, timeoutCount)
};

struct PlayerLeaveTableReqDef : MsgHeadDef {
    std::int32_t iLeaveState = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, iLeaveState)
};

// Repeats the state and adds the user and the seat, which the request does not carry, so the same
// notice can tell of the own player or of another.
struct PlayerLeaveTableNoticeDef : MsgHeadDef {
    std::int32_t iLeaveState = 0;
    std::int32_t iUserID = 0;
    std::int8_t cTableNumExtra = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, iLeaveState, iUserID, cTableNumExtra)
};

// Has no value for taking readiness back; on the client AG_TableItem::ClearReadyState does that.
struct GamePlayerReadyNoticeDef : MsgHeadDef {
    std::int8_t cTableNumExtra = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, cTableNumExtra)
};

/// The common start of the message that restores a running game.
struct GameAgainLoginResDef : MsgHeadDef {
    std::int32_t iBaseAgainMsgLen = 0;
    std::int32_t iTableID = 0;
    std::int8_t cRandSit = 0;
    std::int8_t cFreeGame = 0;
    std::int8_t cGameState = 0;
    // Rounds the four single bytes off, so this common part takes 4 + 4 + 4 = 12 bytes after the
    // head, and what follows it starts on a multiple of four.
    std::int8_t cBuffAlign = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, iBaseAgainMsgLen, iTableID, cRandSit, cFreeGame, cGameState, cBuffAlign)
};

struct GameSitDownReqDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t TableID = 0;
    std::int32_t TableNumExtra = 0; ///< counts from 0; -1 for any seat
    // AG_SendMsg leaves it at 0.
    std::int32_t iCheckCode = 0;
    WIRE_FIELDS(msgHeadInfo, TableID, TableNumExtra, iCheckCode)
};

struct GameSitDownResDef {
    MsgHeadDef msgHeadInfo;
    SitDownStatus Result{};
    // Counts from 1, while the request counts from 0: whoever asked for seat 2 and got it reads 3
    // here.
    std::int8_t TableNumExtra = 0;
    std::int16_t Padding1 = 0;
    std::int32_t TableID = 0;
    WIRE_FIELDS(msgHeadInfo, Result, TableNumExtra, Padding1, TableID)
};

/// Quick words, emotes and thrown props. Its seats count from 0.
struct FaceChatMsgDef : MsgHeadDef {
    std::int8_t SenderPos = 0;
    GameChatType ChatType{};
    std::int8_t ChatIndex = 0;
    // AG_SendMsg fills it only for a thrown prop. In its other chats it stays 0, which is also the
    // first seat, so it means something only with PlayerDetailEmoji.
    std::int8_t ReceiverPos = 0;
    // Both texts have a fixed size, so every chat takes 4 + 256 + 200 + 4 = 464 bytes after the
    // head, even an emote that fills neither.
    FixedText<256> Content;
    FixedText<200> IconUrl;
    std::int32_t UserID = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, SenderPos, ChatType, ChatIndex, ReceiverPos, Content, IconUrl, UserID)
};

struct PlayerTuoguanDef {
    MsgHeadDef msgHeadInfo;
    // AG_SendMsg leaves it at 0, none, and sets only the switch.
    std::int8_t cTableNumExtra = 0;
    std::int8_t cIfTuoGuan = 0;
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cIfTuoGuan)
};

struct PlayerUpdateLvdDef {
    MsgHeadDef msgHeadInfo;
    float fNowExp = 0;
    std::int32_t iAwardMoney = 0;
    std::int8_t cType = 0;
    // Rounds cType up to four bytes, 12 after the head in all.
    std::array<std::int8_t, 3> cBuff{};
    WIRE_FIELDS(msgHeadInfo, fNowExp, iAwardMoney, cType, cBuff)
};

struct RefreshUserInfoReqDef {
    MsgHeadDef msgHeadInfo;
    std::int32_t iType = 0;
    WIRE_FIELDS(msgHeadInfo, iType)
};

struct RefreshUserInfoResDef : MsgHeadDef {
    std::int32_t iType = 0;
    std::int32_t iUserID = 0;
    // Brings liMoney to 12 bytes after the head.
    std::int32_t Padding1 = 0;
    std::int64_t liMoney = 0;
    std::int64_t liYBNum = 0;
    WIRE_FIELDS_AFTER(MsgHeadDef, iType, iUserID, Padding1, liMoney, liYBNum)
};

// The rest belong to the table games' vocabulary, though billiards neither sends nor reads them.

struct GameChatInfoDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    std::int8_t cChatType = 0;
    std::int8_t cIndex = 0;
    FixedText<256> szContent;
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cChatType, cIndex, szContent)
};

struct GameIntoMoneyReqDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cTableNumExtra = 0;
    std::int8_t cIfAutoIntoMoney = 0;
    std::int8_t cIntoMoneyType = 0;
    // The fourth single byte, so that liIntoMoney starts four bytes after the head.
    std::int8_t cTemp = 0;
    std::int64_t liIntoMoney = 0;
    WIRE_FIELDS(msgHeadInfo, cTableNumExtra, cIfAutoIntoMoney, cIntoMoneyType, cTemp, liIntoMoney)
};

struct GameIntoMoneyResDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cErrorType = 0;
    std::int8_t cTableNumExtra = 0;
    std::array<std::int8_t, 2> cTemp{};
    WIRE_FIELDS(msgHeadInfo, cErrorType, cTableNumExtra, cTemp)
};

struct ClientGPSInfoReqDef {
    MsgHeadDef msgHeadInfo;
    float fLongitude = 0;
    float fLatitude = 0;
    float fHeight = 0;
    FixedText<32> szCity;
    FixedText<32> szDistrict;
    FixedText<64> szStreet;
    FixedText<32> szStreetNum;
    WIRE_FIELDS(msgHeadInfo, fLongitude, fLatitude, fHeight, szCity, szDistrict, szStreet, szStreetNum)
};

struct OneTaskMsgDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cEventID = 0;
    std::int8_t cShowCenter = 0;
    // Starts two bytes after the head, as no padding is listed before it. In memory a compiler
    // would normally align it to four, so the struct's own layout is not that of the wire.
    std::int32_t iTaskID = 0;
    FixedText<128> szTaskName;
    std::int32_t iTaskType = 0;
    std::int32_t iAwardNum = 0;
    std::int32_t iAwardNumAct = 0;
    FixedText<64> szActTime;
    std::int32_t iActTime = 0;
    WIRE_FIELDS(msgHeadInfo, cEventID, cShowCenter, iTaskID, szTaskName, iTaskType, iAwardNum, iAwardNumAct, szActTime,
                iActTime)
};

struct SendGiftPropDef {
    MsgHeadDef msgHeadInfo;
    std::int8_t cRes = 0;
    std::int8_t cSendPos = 0;
    std::int8_t cAceptPos = 0;
    // Completes four single bytes, so the numbers after it need no padding.
    std::int8_t cPropNum = 0;
    std::int32_t iPropID = 0;
    std::int32_t iAddCharmValue = 0;
    std::int32_t iSendUserID = 0;
    std::int32_t iBuff2 = 0;
    WIRE_FIELDS(msgHeadInfo, cRes, cSendPos, cAceptPos, cPropNum, iPropID, iAddCharmValue, iSendUserID, iBuff2)
};

} // namespace billiards
