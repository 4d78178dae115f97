#pragma once

#include "foundation/dispatch/DispatcherUtil.h"
#include "samples/slot/S_FactoryMessage.h"
#include "shell/net/BaseGameSendMsg.h"

#include <string>

namespace billiards::samples {

/// The two requests that slot games share.
class S_GameSendMsg : public BaseGameSendMsg {
public:
    static void SendClientPlayerChargeReq(int iType, const std::string& sKey) {
        DispatcherUtil::SendMsg(S_FactoryMessage::GAME_PLAYER_CHARGE_MSG, ClientPlayerChargeReqDef{.iBuff = iType},
                                sKey);
    }
    static void SendRefreshUserInfoReq(int iType, const std::string& sKey) {
        DispatcherUtil::SendMsg(S_FactoryMessage::GAME_REFRESH_USERINFO, RefreshUserInfoReqDef{.iType = iType}, sKey);
    }
};

} // namespace billiards::samples
