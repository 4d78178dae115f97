#include "samples/login/LoginPanel.h"

#include "foundation/dispatch/InsideMsgUtil.h"
#include "samples/common/SampleKit.h"
#include "shell/data/GameDefine.h"

namespace billiards::samples {

void LoginPanel::Describe(Fields& fields) {
    fields.Add("btnIDLogin", btnIDLogin);
    fields.Add("btnGuestLogin", btnGuestLogin);
}

void LoginPanel::OnClick(Handle<Node> go) {
    const bool isGuest = go == &btnGuestLogin->GetNode();
    if (!isGuest && go != &btnIDLogin->GetNode())
        return;
    PlayClick();
    InsideMsgUtil::SendInsideMsg(isGuest ? GameDefine::GUEST_LOGIN : GameDefine::ACCOUNT_LOGIN);
}

} // namespace billiards::samples
