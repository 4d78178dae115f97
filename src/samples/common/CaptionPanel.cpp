#include "samples/common/CaptionPanel.h"

#include "foundation/dispatch/InsideMsgUtil.h"
#include "samples/common/SampleKit.h"
#include "shell/data/GameDefine.h"

namespace billiards::samples {

void CaptionPanel::Describe(Fields& fields) {
    fields.Add("textGame", textGame);
    fields.Add("btnExit", btnExit);
}

void CaptionPanel::OnClickExit() {
    PlayClick();
    InsideMsgUtil::SendInsideMsg(GameDefine::EXIT);
}

void CaptionPanel::ShowCaption(std::string caption) {
    constexpr Vector3 kButtonFromCaption{0, -100, 0};
    textGame->SetText(std::move(caption));
    btnExit->GetNode().SetLocalPosition(textGame->GetNode().LocalPosition() + kButtonFromCaption);
}

} // namespace billiards::samples
