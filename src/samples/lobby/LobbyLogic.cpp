/*
 * Answers a proxy-list request with a default CommonRes followed by a default GetProxyInfoResDef,
 * under the request's own message type.
 */
#include "samples/lobby/LobbyLogic.h"

#include "engine/core/Log.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/LobbyRequests.h"
#include "foundation/wire/XConvert.h"

namespace billiards::samples {

void LobbyLogic::HandleNetMsg(int iMsgType, ByteView pMsg) {
    if (iMsgType != HttpMsgType::HANDLE_GET_NEW_PROXY_INFO) {
        Log::Error("LobbyLogic HandleNetMsg,msgType={}", iMsgType);
        return;
    }
    // The parsed request is discarded, so the reply does not depend on its contents.
    XConvert::ToObject<GetProxyInfoReqDef>(pMsg);
    SendMsgToClient(iMsgType, XConvert::ToByte(CommonRes{}, GetProxyInfoResDef{}));
}

} // namespace billiards::samples
