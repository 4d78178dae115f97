#pragma once

#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/Record.h"

namespace billiards {

/// The start, or the whole, of every lobby request. Senders leave it empty: the transport fills and signs it.
struct LBMsgHeadDef {
    FixedText<32> szSignature;
    std::int32_t iMsgType = 0;
    std::int32_t iTimestamp = 0;
    FixedText<40> szMac;
    std::int32_t iPlatform = 0;
    std::int32_t iAgentID = 0;
    FixedText<16> szVersionNum;
    std::int32_t iUserID = 0;
    FixedText<32> szUserToken;
    std::int32_t iLanguageType = 0;
    WIRE_FIELDS(szSignature, iMsgType, iTimestamp, szMac, iPlatform, iAgentID, szVersionNum, iUserID, szUserToken,
                iLanguageType)
};

struct AppActivateReqDef {
    LBMsgHeadDef msgHead;
    FixedText<32> szBuff;
    FixedText<32> szLanguageName;
    FixedText<32> szDeviceCountryCode;
    FixedText<32> szDeviceLanguageName;
    FixedText<32> szDeviceBrand;
    FixedText<32> szDeviceModel;
    WIRE_FIELDS(msgHead, szBuff, szLanguageName, szDeviceCountryCode, szDeviceLanguageName, szDeviceBrand,
                szDeviceModel)
};

struct FBThirdLoginReqDef {
    LBMsgHeadDef msgHead;
    FixedText<64> szThirdOpenID;
    FixedText<256> szThirdOpenKey;
    WIRE_FIELDS(msgHead, szThirdOpenID, szThirdOpenKey)
};

struct GuestLoginReqDef {
    LBMsgHeadDef msgHead;
    FixedText<64> szGuestCode;
    FixedText<32> szMobileName;
    WIRE_FIELDS(msgHead, szGuestCode, szMobileName)
};

struct RoomInfoMsg {
    LBMsgHeadDef msgHead;
    std::int32_t iGameID = 0;
    std::int32_t iFlag = 0;
    WIRE_FIELDS(msgHead, iGameID, iFlag)
};

struct GetRoomOnLineNumReqDef {
    LBMsgHeadDef msgHead;
    std::int32_t iGameID = 0;
    WIRE_FIELDS(msgHead, iGameID)
};

struct GameMobOrPCUserGameStateDef {
    LBMsgHeadDef msgHead;
    std::int32_t iState = 0;
    std::int32_t iType = 0;
    std::int32_t iGameID = 0;
    std::int32_t iBuffA = 0;
    std::int32_t iBuffB = 0;
    FixedText<12> cBuffC;
    FixedText<12> cBuffD;
    WIRE_FIELDS(msgHead, iState, iType, iGameID, iBuffA, iBuffB, cBuffC, cBuffD)
};

struct GetOneUserGameInfoReqDef {
    LBMsgHeadDef msgHead;
    std::int32_t iUserId = 0;
    WIRE_FIELDS(msgHead, iUserId)
};

struct SetUserInfoReqDef {
    LBMsgHeadDef msgHead;
    FixedText<32> szNickName;
    std::int32_t iSex = 0;
    std::int32_t iShowID = 0;
    WIRE_FIELDS(msgHead, szNickName, iSex, iShowID)
};

/// Names the proxies that the client failed to reach; unused slots are 0.
struct GetProxyInfoReqDef {
    LBMsgHeadDef msgHead;
    std::array<std::int32_t, 5> iNotConnectIP{};
    WIRE_FIELDS(msgHead, iNotConnectIP)
};

struct GetUserURLReqDef {
    LBMsgHeadDef msgHead;
    std::int32_t iSearchUserID = 0;
    WIRE_FIELDS(msgHead, iSearchUserID)
};

struct FindUserNowGameReq {
    LBMsgHeadDef msgHead;
    std::int32_t iSearchUserID = 0;
    WIRE_FIELDS(msgHead, iSearchUserID)
};

struct GetOtherAwardReqDef {
    LBMsgHeadDef msgHead;
    std::int32_t iType = 0;
    WIRE_FIELDS(msgHead, iType)
};

struct SearchUserInfoReq {
    LBMsgHeadDef msgHead;
    std::int32_t iSearchUserID = 0;
    WIRE_FIELDS(msgHead, iSearchUserID)
};

struct UserIDPwdLoginReqDef {
    LBMsgHeadDef msgHead;
    FixedText<64> szSecondPwd;
    std::int32_t iType = 0;
    FixedText<8> szMsgCode;
    std::int32_t iIfNewPhone = 0;
    FixedText<48> szBuff;
    WIRE_FIELDS(msgHead, szSecondPwd, iType, szMsgCode, iIfNewPhone, szBuff)
};

} // namespace billiards
