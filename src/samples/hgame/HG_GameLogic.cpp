/*
 * Answers an authentication request inside the process, with the request's own user ID and fixed
 * server IDs. Other messages are logged and get no reply.
 */
#include "samples/hgame/HG_GameLogic.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"

#include <cstdint>

namespace billiards::samples {

void HG_GameLogic::HandleNetMsg(int iMsgType, ByteView pMsg) {
    if (iMsgType == FactoryMessage::AUTHEN_REQ_MSG)
        HandleAuthenReq(pMsg);
    else
        Log::Error("VG_GameLogic HandleNetMsg,msgType={}", iMsgType);
}

void HG_GameLogic::HandleAuthenReq(ByteView pMsg) {
    constexpr std::int64_t kSecondsFromYear1To1970 = 62'135'596'800;
    // The sum does not fit into 32 bits, and ServerTime carries its low 32 bits: 1,700,000,000 UTC
    // seconds give 63,835,596,800, which is sent as -588,912,640.
    const std::int64_t now = kSecondsFromYear1To1970 + static_cast<std::int64_t>(Clock::UtcSeconds());
    const AuthenResDef reply{.UserID = XConvert::ToObject<AuthenReqDef>(pMsg).UserID,
                             .ServerID = 10'003,
                             .CenterServerID = 10'001,
                             .ServerName = "VGame Single",
                             .ServerTime = static_cast<std::int32_t>(now)};
    SendMsgToClient(FactoryMessage::AUTHEN_RES_MSG, XConvert::ToByte(reply));
}

} // namespace billiards::samples
