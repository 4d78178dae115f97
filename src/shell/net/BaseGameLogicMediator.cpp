/*
 * Translates server messages and inside events into message boxes, and hands most of the serious
 * ones an exit to run as the box's callback. It sees the same messages as the logic command but
 * touches no transport: closing and redirecting are the command's work, and telling the player is
 * done here. Where the game goes is up to the overrides of QuitGame and QuitGameToLogin.
 */
#include "shell/net/BaseGameLogicMediator.h"

#include "engine/core/Log.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/XConvert.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/data/GameDefine.h"
#include "shell/text/GlobeText.h"

namespace billiards {

void BaseGameLogicMediator::HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& /*strSocketDispatcherKey*/) {
    switch (iMsgType) {
    case FactoryMessage::SERVICE_RELOAD_NOTICE: HandleServiceReloadNotice(); break;
    case FactoryMessage::COMMON_KICKOUT_MSG: HandleKickOutServer(pMsg); break;
    case FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG: HandleGetCServerListMsg(pMsg); break;
    case FactoryMessage::AUTHEN_RES_MSG: HandleAuthenRes(pMsg); break;
    default: HandleActivityMsg(iMsgType, pMsg);
    }
}

void BaseGameLogicMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == SocketStatus::kNotLink) {
        WarnAndLeave(GlobeText::GetBaseText(Tips::disconnect));
    } else if (strMsgType == GameDefine::NET_STATUS_ERROR) {
        // BaseHttpSendMsg sends this event with its text as a std::string; content of another type
        // gives an empty box instead of a null access.
        const auto* text = msgContent.As<std::string>();
        CMsgBox::ShareMsgBox().Show(text ? *text : "", MsgBoxType::MESSAGE_WORNING);
    } else if (strMsgType == GameDefine::EXIT) {
        CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::logout), MsgBoxType::MESSAGE_ASK,
                                    WhileAlive(this, [this] { QuitGame(); }));
    }
}

void BaseGameLogicMediator::HandleServiceReloadNotice() {
    Log::Info("current connected game service was outdated, Logic-Mediator should try reconnect");
}

void BaseGameLogicMediator::HandleAuthenRes(ByteView pMsg) {
    const int error = XConvert::ToObject<AuthenResDef>(pMsg).ErrorCode;
    // The same boundary as in the command's StoreAuthenResult: 0 and below mean accepted, so the
    // two sides must change together.
    if (error <= 0)
        CallBackAuthenResOK();
    else if (error == AuthenResDef::kInOtherGame)
        WarnAndLeave(GlobeText::GetBaseText(Tips::accountInOtherGames));
    else if (error == AuthenResDef::kLoggedInElsewhere)
        WarnAndLeave(GlobeText::GetBaseText(Tips::loginInOtherDevice), &BaseGameLogicMediator::QuitGameToLogin);
    else
        WarnAndLeave(fmt::format("Error code:[{}]", error));
}

void BaseGameLogicMediator::HandleKickOutServer(ByteView pMsg) {
    const auto kick = XConvert::ToObject<CommonClientResDef>(pMsg);
    if (kick.iResult == CommonClientResDef::kOnlyWarns)
        CMsgBox::ShareMsgBox().Show(kick.strErrorMsg, MsgBoxType::MESSAGE_WORING_TIMER);
    else if (kick.iResult == CommonClientResDef::kBackToLogin)
        WarnAndLeave(kick.strErrorMsg, &BaseGameLogicMediator::QuitGameToLogin);
    else
        WarnAndLeave(kick.strErrorMsg);
}

void BaseGameLogicMediator::HandleGetCServerListMsg(ByteView pMsg) {
    // The count doubles as a refusal code: 0 shows Tips::roomIsFull. A positive count matches no
    // row and shows nothing, because the command then follows the redirect.
    constexpr std::pair<int, Tips> kRefusals[] = {
        {-2, Tips::maintenance}, {-1, Tips::gameIsClosed}, {0, Tips::roomIsFull}};
    const int serverCount = XConvert::ToObject<CenterServerResDef>(pMsg).iNum;
    for (const auto& [code, tip] : kRefusals) {
        if (serverCount == code)
            WarnAndLeave(GlobeText::GetBaseText(tip));
    }
}

void BaseGameLogicMediator::WarnAndLeave(const std::string& text, Exit leave) {
    // The box is shared and can outlast this mediator, hence WhileAlive around a callback that
    // holds this. The call through the member pointer is virtual, so the derived class's exit runs
    // even though the pointer names the base.
    CMsgBox::ShareMsgBox().Show(text, MsgBoxType::MESSAGE_WORING_TIMER,
                                WhileAlive(this, [this, leave] { (this->*leave)(); }));
}

} // namespace billiards
