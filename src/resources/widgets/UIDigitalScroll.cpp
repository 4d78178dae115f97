/*
 * Shows a number that rolls up to its new value. AddNum puts the amount in m_iAddNum and starts a
 * repeating call to UpdateNum, which moves it to m_iNum step by step. SetNum jumps straight to a
 * value and ends any roll. The callback hears true when rolling starts and false when it stops.
 */
#include "resources/widgets/UIDigitalScroll.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/util/Tools.h"

#include <algorithm>

namespace billiards {

void UIDigitalScroll::SetNum(std::int64_t iNum, int iType) {
    m_iType = iType;
    m_iNum = iNum;
    m_iAddNum = 0;
    ShowNum();
    StopRolling();
}

void UIDigitalScroll::AddNum(std::int64_t iAddNum, int iType) {
    constexpr int kStepsPerRoll = 60;
    // Joins whatever is still left of a running roll; negative amounts count as nothing.
    m_iAddNum += std::max<std::int64_t>(iAddNum, 0);
    m_iType = iType;
    if (m_iAddNum == 0)
        return;
    m_iAddNumSpeed = GetAddSpeed(m_iAddNum, kStepsPerRoll);
    // Drops the earlier repeating call, so that a second AddNum does not leave two of them
    // running.
    CancelCalls();
    CallEvery(0, m_fUpdateTime, [this] { UpdateNum(); });
    SetUpdate(true);
}

void UIDigitalScroll::SetTextVaule(std::string textValue) {
    m_pTextNum->SetText(std::move(textValue));
}

void UIDigitalScroll::SetUpdate(bool rolling) {
    m_bUpdate = rolling;
    // Copy first: the callback may replace itself.
    if (const auto callback = m_pCallBack)
        callback(rolling);
}

std::int64_t UIDigitalScroll::GetAddSpeed(std::int64_t iAddValue, int iTimes) {
    const std::int64_t whole = iTimes == 0 ? 0 : iAddValue / iTimes;
    // Rounds up, so a roll takes at most 60 steps: 150 gives 3 and ends after 50. Small amounts
    // move by 1, and zero iTimes returns before the remainder is taken.
    return whole <= 0 ? 1 : whole + (iAddValue % iTimes != 0);
}

void UIDigitalScroll::UpdateNum() {
    if (!m_bUpdate || m_iAddNum <= 0)
        return;
    // The last step is cut to what remains, so the number lands exactly on its target.
    const std::int64_t step = std::min(m_iAddNum, m_iAddNumSpeed);
    m_iNum += step;
    m_iAddNum -= step;
    ShowNum();
    if (m_iAddNum == 0)
        StopRolling();
}

void UIDigitalScroll::Describe(Fields& fields) {
    fields.Add("m_pTextNum", m_pTextNum);
    fields.Add("m_iType", m_iType);
    fields.Add("m_fUpdateTime", m_fUpdateTime);
}

void UIDigitalScroll::OnCreate() {
    if (!m_pTextNum)
        m_pTextNum = GetNode().GetComponent<Text>();
}

void UIDigitalScroll::ShowNum() {
    SetTextVaule(Tools::GetMonyString(m_iNum, m_iType));
}

void UIDigitalScroll::StopRolling() {
    CancelCalls();
    SetUpdate(false);
}

} // namespace billiards
