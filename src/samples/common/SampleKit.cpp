#include "samples/common/SampleKit.h"

#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/scene/TransformUtil.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/sound/SoundFactory.h"
#include "shell/text/GlobeText.h"
#include "shell/text/Tips.h"

namespace billiards::samples {

void PlayClick() {
    SoundFactory::GetInstance().PlayEffectSound(kClickSound);
}

void ShowWarning(std::string text, std::function<void()> onConfirm) {
    CMsgBox::ShareMsgBox().Show(std::move(text), MsgBoxType::MESSAGE_WORNING, std::move(onConfirm));
}

bool WarnOfNetworkTrouble(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == SocketStatus::kNotLink || strMsgType == SocketStatus::kError) {
        ShowWarning(GlobeText::GetBaseText(Tips::networkException));
        return true;
    }
    if (strMsgType == GameDefine::NET_STATUS_ERROR) {
        const auto* text = msgContent.As<std::string>();
        ShowWarning(text ? *text : "");
        return true;
    }
    return false;
}

void UseConfiguredLobbyService() {
    GDUtil::globalParams()->SetGameInfo(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak());
}

DispatcherInfo LobbyServiceTransport() {
    const FactoryGlobalParams& params = *GDUtil::globalParams();
    DispatcherInfo info = DispatcherInfo::ForLobbyService(params.m_strUrl, params.m_strBakUrl);
    info.m_dicDPlusIP = ServerProfiles::GetDNSInfo();
    return info;
}

Handle<Node> AddRowLike(const Component& templateRow) {
    Handle<Node> row = templateRow.GetNode().Clone();
    TransformUtil::setChildParent(templateRow.GetNode().Parent(), row);
    return row;
}

} // namespace billiards::samples
