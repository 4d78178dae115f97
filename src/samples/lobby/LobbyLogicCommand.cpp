/*
 * Keeps the proxy list and the server to enter up to date in GlobeData. The list is asked for at
 * link success if IfGetProxyInfo calls for it, and stored when the reply arrives. The server is
 * set by play-now or by the choice of a room; on play-now LobbyLogicMediator reads it back, so
 * this command must handle that message first.
 */
#include "samples/lobby/LobbyLogicCommand.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/wire/ByteStream.h"
#include "foundation/wire/HttpMsgType.h"
#include "foundation/wire/LobbyReplies.h"
#include "foundation/wire/XConvert.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/net/BaseHttpSendMsg.h"

namespace billiards::samples {
namespace {

// Play-now falls back on this game until a room choice has saved one.
constexpr int kFirstPlayNowGame = 10;
constexpr int kMostProxies = 100;

void StoreProxyList(ByteView reply) {
    // Carries the read position from one part of the reply to the next: result, header, then the
    // entries.
    std::size_t offset = 0;
    if (XConvert::ToObject<CommonRes>(reply, offset).iResult != 0)
        return;
    const int count = XConvert::ToObject<GetProxyInfoResDef>(reply, offset).iSize;
    // The count comes from the reply and is checked before it decides how much is read: 0 and 100
    // pass, while -1 and 101 leave the stored list as it was.
    if (count < 0 || count > kMostProxies)
        return;
    const auto proxies = XConvert::ToList<HttpProxyInfoDef>(reply, offset, count);

    GlobeData& data = GlobeData::GetInstance();
    // The old list goes only after the whole reply has been read, so an unreadable reply does not
    // cost it. A count of 0 leaves the list empty.
    data.ClearProxyInfo();
    for (const HttpProxyInfoDef& proxy : proxies)
        data.AddProxyInfo(proxy);
}

} // namespace

void LobbyLogicCommand::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& /*strSocketDispatcherKey*/) {
    if (iMsgType != HttpMsgType::HANDLE_GET_NEW_PROXY_INFO) {
        Log::Info("LobbyLogicCommand HandleNetMsg,msgType={}", iMsgType);
        return;
    }
    try {
        StoreProxyList(pMsg);
    } catch (const WireError& error) {
        Log::Error("The proxy list cannot be read: {}", error.what());
    }
}

void LobbyLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    GlobeData& data = GlobeData::GetInstance();
    if (strMsgType == SocketStatus::kLinkSuccess) {
        if (data.IfGetProxyInfo())
            BaseHttpSendMsg::SendGetProxyInfoReq(data.GetNotConnectProxyIP());
    } else if (strMsgType == GameDefine::PLAY_NOW) {
        const int gameId = Preferences::GetInt(kLastGameKey, kFirstPlayNowGame);
        // The mediator takes a game ID of 0 in the stored server to mean that none was found.
        data.SetEnterServerInfo(data.FindCanPlayServerInfo(gameId, GDUtil::myPlay()->iMoney));
    } else if (strMsgType == GameDefine::PLAY_GAME) {
        const auto& room = msgContent.Get<RoomItemInfo>();
        data.SetEnterServerInfo(room.pHttpServerInfo);
        // Saved before the room's limits are judged, so play-now turns to this game even if the
        // mediator refuses the room.
        Preferences::SetInt(kLastGameKey, room.iGameID);
        Preferences::Save();
    } else {
        Log::Info("LobbyLogicCommand HandleInsideMsg,msgType={}", strMsgType);
    }
}

} // namespace billiards::samples
