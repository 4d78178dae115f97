#include "snooker/panels/hud/SNK_MainUI_RecordTip.h"

#include "engine/ui/Text.h"
#include "foundation/util/Strings.h"
#include "lobby/table/AG_GameText.h"

namespace billiards {
namespace {

constexpr int kRecordTipText = 25;
constexpr float kRecordTipSeconds = 3;
constexpr float kRecordTipMargins = 20;
constexpr float kRecordTipNarrowest = 160;
constexpr float kRecordTipWidest = 500;
constexpr float kRecordTipOneLine = 30;
constexpr float kRecordTipTwoLines = 62;
/// Of the bubble's right end, from that of its node.
constexpr Vector2 kRecordTipOffset{10, -55};

} // namespace

void SNK_MainUI_RecordTip::OnCreate() {
    m_txtTips = Part<Text>("ImgTip/Text");
    m_rtBG = Part("ImgTip");
    Hide();
}

void SNK_MainUI_RecordTip::ShowRecordTip(int iRecord) {
    if (IsShown())
        return;
    GetNode().SetActive(true);
    m_txtTips->SetText(ReplaceAll(AG_GameText::GetText(kRecordTipText), "{0}", std::to_string(iRecord)));
    FitToText();
    // A timed call outlasts the hiding of the display, so that the bubble is gone when the next game begins.
    CallAfter(kRecordTipSeconds, [this] { Hide(); });
}

void SNK_MainUI_RecordTip::FitToText() {
    const float wanted = m_txtTips->PreferredWidth();
    const float width = kRecordTipMargins + Clamp(std::ceil(wanted), kRecordTipNarrowest, kRecordTipWidest);
    m_txtTips->GetNode().SetSize({width, wanted > kRecordTipWidest ? kRecordTipTwoLines : kRecordTipOneLine});
    m_rtBG->SetSize({width, m_rtBG->Size().y});
    m_rtBG->SetLocalPosition(Vector3(Vector2((GetNode().Size().x - width) / 2, 0) + kRecordTipOffset));
}

} // namespace billiards
