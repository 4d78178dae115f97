/*
 * Turns a measured delay into a signal icon, a coloured text and, when the delay is high, an
 * opened tip. Readings come in through SetNetDelayTime, and the tip closes on a timer or a second
 * tap.
 */
#include "match/panels/hud/ManiUI_NetState.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"

namespace billiards {
namespace {

constexpr float kFairDelayMs = 100;
constexpr float kPoorDelayMs = 300;
constexpr float kAlarmingDelayMs = 500;
constexpr float kNetTipSeconds = 3;
constexpr Color kPoorDelayColor = Color::Hex(0xff5a4e);

} // namespace

void ManiUI_NetState::OnCreate() {
    m_imgNetIcon = Part<Image>("ImgNet");
    m_goNetTip = Part("NetTip");
    m_textTime = Part<Text>("NetTip/TextNetTime");
    // Keeps the template's colour, so that the text can return to it after a poor reading.
    m_textColor = m_textTime->GetColor();
    BindButton("", [this] { OnClick_ShowNetState(); });
}

void ManiUI_NetState::SetNetDelayTime(float iMilliSecond) {
    Log::Info("SetNetDelayTime {}", iMilliSecond);
    const bool poor = iMilliSecond >= kPoorDelayMs;
    // Each comparison adds 0 or 1: 99 ms gives level 1, 150 ms gives 2, and 300 ms gives 3.
    const int level = 1 + (iMilliSecond >= kFairDelayMs) + poor;
    CommonMethod::ChangeSpriteFromAssets(m_imgNetIcon, m_iconPrefix + std::to_string(level), true);
    m_textTime->SetText(fmt::format("{0} ms", iMilliSecond));
    m_textTime->SetColor(poor ? kPoorDelayColor : m_textColor);
    if (iMilliSecond >= kAlarmingDelayMs)
        ShowNetTip(true);
}

void ManiUI_NetState::ShowNetTip(bool bShow) {
    m_goNetTip->SetActive(bShow);
    if (bShow)
        StartTimer(kNetTipSeconds);
}

} // namespace billiards
