/*
 * Builds the table's outgoing messages: each method fills one record and hands it to Send, which
 * passes it on under the default key. The chat methods first look up the own player at the active
 * scene's table and let ChatFrom fill in the sender and the kind. Nothing here waits for an answer
 * or changes the table.
 */
#include "lobby/table/AG_SendMsg.h"

#include "lobby/table/AG_PlayerNode.h"
#include "shell/data/GDUtil.h"

namespace billiards {
namespace {

// Empty when the scene has no table as well as when the seat is free, so callers need a single
// check.
Handle<AG_PlayerNode> SeatedPlayer(int localTablePos = FactoryTableItem::kMyLocalPos) {
    const auto table = GDUtil::tableItem();
    return table ? table->LocalPlayer<AG_PlayerNode>(localTablePos) : nullptr;
}

FaceChatMsgDef ChatFrom(const AG_PlayerNode& sender, GameChatType type, int index) {
    FaceChatMsgDef chat;
    chat.SenderPos = static_cast<std::int8_t>(sender.ServerTablePos);
    chat.ChatType = type;
    // The index has to fit a signed byte: 127 still does, 128 would go out as -128.
    chat.ChatIndex = static_cast<std::int8_t>(index);
    return chat;
}

} // namespace

std::unique_ptr<AG_SendMsg> AG_SendMsg::s_pInstance;

// The seat goes out as it is, counted from 0. With the defaults the record carries table 0 and
// seat -1, which leaves both open.
void AG_SendMsg::SendSitReq(int iTableID, int iServerTablePos) const {
    Send(AG_FactoryMessage::GAME_SITDOWN_REQ_MSG,
         GameSitDownReqDef{.TableID = iTableID, .TableNumExtra = iServerTablePos});
}

void AG_SendMsg::SendReadyReq() const {
    Send(AG_FactoryMessage::GAME_READY_REQ_MSG, MsgHeadDef{});
}

void AG_SendMsg::SendLeaveTableReq(int iLeaveState) const {
    PlayerLeaveTableReqDef request;
    request.iLeaveState = iLeaveState;
    Send(AG_FactoryMessage::GAME_LEVAVE_TABLE_REQ_MSG, request);
}

void AG_SendMsg::SendRefreshUserInfo(int iType) const {
    Send(AG_FactoryMessage::GAME_REFRESH_USERINFO, RefreshUserInfoReqDef{.iType = iType});
}

void AG_SendMsg::SendFaceChatReq(int iFaceIndex) const {
    if (const auto me = SeatedPlayer())
        Send(AG_FactoryMessage::GAME_FACE_CHAT_MSG, ChatFrom(*me, GameChatType::Emoji, iFaceIndex));
}

void AG_SendMsg::SendQuickChatReq(int iSoundIndex, const std::string& szText) const {
    const auto me = SeatedPlayer();
    if (!me)
        return;
    FaceChatMsgDef chat = ChatFrom(*me, GameChatType::Quick, iSoundIndex);
    chat.Content = szText;
    Send(AG_FactoryMessage::GAME_FACE_CHAT_MSG, chat);
}

void AG_SendMsg::SendFaceAniReq(int iFaceID, int iClientIndex) const {
    const auto me = SeatedPlayer();
    const auto target = SeatedPlayer(iClientIndex);
    // Also stops a prop thrown at oneself.
    if (!me || !target || me->ServerTablePos == target->ServerTablePos)
        return;
    FaceChatMsgDef chat = ChatFrom(*me, GameChatType::PlayerDetailEmoji, iFaceID);
    // Local seats differ from client to client, so the server's seat is sent: a target at local
    // seat 2 and server seat 0 goes out as 0.
    chat.ReceiverPos = static_cast<std::int8_t>(target->ServerTablePos);
    chat.UserID = me->iUserID;
    Send(AG_FactoryMessage::GAME_FACE_CHAT_MSG, chat);
}

void AG_SendMsg::SendTuoGuanReq(int cTuoGuan) const {
    Send(AG_FactoryMessage::GAME_TUO_GAN_MSG, PlayerTuoguanDef{.cIfTuoGuan = static_cast<std::int8_t>(cTuoGuan)});
}

void AG_SendMsg::SendTestNetReq(int iType, int iDelayTime) const {
    Send(FactoryMessage::NETWORK_TEST_MSG,
         NetWorkTestDef{.Type = static_cast<std::int8_t>(iType), .DelayTime = iDelayTime});
}

} // namespace billiards
