#include "samples/login/LoginLogicMediator.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/http/Url.h"
#include "foundation/wire/HttpMsgType.h"
#include "resources/msgbox/CMsgBox.h"
#include "samples/common/SampleKit.h"
#include "samples/login/LG_GlobalParams.h"
#include "samples/login/LoginLogicCommand.h"
#include "samples/login/LoginReplies.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/data/ServerConfig.h"
#include "shell/host/PlatformAPI.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "shell/text/GlobeText.h"
#include "shell/text/Tips.h"

#include <algorithm>

namespace billiards::samples {
namespace {

constexpr int kStepsThatMustSucceed[] = {HttpMsgType::HANDLE_VERSION_CHECK, HttpMsgType::HANDLE_FB_THIRD_LOGIN,
                                         HttpMsgType::HANDLE_GUEST_LOGIN,   HttpMsgType::HANDLE_USERID_PWD_LOGIN,
                                         HttpMsgType::HANDLE_USER_LOGIN,    HttpMsgType::HANDLE_ALL_SERVER};

void ShowWaitingTip() {
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading), MsgBoxType::MESSAGE_TIP);
}

} // namespace

void LoginLogicMediator::HandleNetMsg(int iMsgType, ByteView /*pMsg*/, const std::string& /*strSocketDispatcherKey*/) {
    if (const auto& error = GDUtil::GlobalParams<LG_GlobalParams>()->m_strReplyError) {
        if (iMsgType == HttpMsgType::HANDLE_GAME_CONFIG)
            ShowWarning(*error, BaseHttpSendMsg::SendGetGameConfReq);
        else if (std::ranges::count(kStepsThatMustSucceed, iMsgType) > 0)
            ShowWarning(*error);
    } else if (iMsgType == HttpMsgType::HANDLE_VERSION_CHECK) {
        HandleVersionCheck();
    } else if (iMsgType == HttpMsgType::HANDLE_ALL_SERVER) {
        World::Current().LoadScene("SampleLobby");
    } else if (iMsgType == HttpMsgType::HANDLE_APP_ACTIVATE &&
               GlobeData::GetInstance().m_pServerConfig.iIfIOSReview == 1) {
        // The chain ends here, and the tip would cover the panel for good.
        CMsgBox::ShareMsgBox().CloseDialog();
    }
}

void LoginLogicMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == GameDefine::ACCOUNT_LOGIN && msgContent.Empty()) {
        accountPanel->ShowUI(true);
    } else if (strMsgType == SocketStatus::kLinkSuccess || strMsgType == GameDefine::GUEST_LOGIN ||
               strMsgType == GameDefine::ACCOUNT_LOGIN) {
        // Without a network no request went out, and the sender's warning must stay.
        if (PlatformAPI::GetNetStatusID() != 0 && !GDUtil::globalParams()->m_strHttpKey.empty())
            ShowWaitingTip();
    } else if (!WarnOfNetworkTrouble(strMsgType, msgContent)) {
        Log::Info("LoginLogicMediator HandleInsideMsg,msgType={}", strMsgType);
    }
}

void LoginLogicMediator::HandleVersionCheck() {
    const CheckVersionUpdate& update = GlobeData::GetInstance().m_pCheckVersionUpdate;
    if (!m_bFirstLogin)
        CMsgBox::ShareMsgBox().CloseDialog();

    if (update.iUpdateLev == UpdateLevel::kForced) {
        ShowWarning(update.strUpdateMsg, CallBackUpdateEvent);
    } else if (m_bFirstLogin && update.iUpdateLev == UpdateLevel::kOffered) {
        CMsgBox::ShareMsgBox().Show(update.strUpdateMsg, MsgBoxType::MESSAGE_ASK, CallBackUpdateEvent,
                                    CallBackUpdateOK);
    } else if (m_bFirstLogin && update.iUpdateLev == UpdateLevel::kNone) {
        m_bFirstLogin = false;
        CallBackUpdateOK();
    }
}

void LoginLogicMediator::CallBackUpdateOK() {
    const LocalUserLoginInfo& memory = GDUtil::GlobalParams<LG_GlobalParams>()->m_pLocalUserLoginInfo;
    switch (memory.iLastLoginType) {
    case LocalUserLoginInfo::kGuest: InsideMsgUtil::SendInsideMsg(GameDefine::GUEST_LOGIN); break;
    case LocalUserLoginInfo::kAccount:
        InsideMsgUtil::SendInsideMsg(GameDefine::ACCOUNT_LOGIN,
                                     AccountCredentials{memory.iAccountUserID, memory.szAccountPassword});
        break;
    case LocalUserLoginInfo::kFacebook: break;
    default: CMsgBox::ShareMsgBox().CloseDialog();
    }
}

void LoginLogicMediator::CallBackUpdateEvent() {
    if (const auto url = Url::Parse(GlobeData::GetInstance().m_pCheckVersionUpdate.strUpdateUrl))
        PlatformAPI::OpenBrowser(url->ToString());
    else
        Log::Error("The update's address is neither http nor https");
}

} // namespace billiards::samples
