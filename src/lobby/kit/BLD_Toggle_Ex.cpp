/*
 * Swaps a tab's two faces and its page together; only the normal face carries the button, so
 * tapping a selected tab runs no callback.
 */
#include "lobby/kit/BLD_Toggle_Ex.h"

namespace billiards {

void BLD_Toggle_Ex::OnCreate() {
    m_goOff = Part("BtnNormal");
    m_goOn = Part("BtnHighLight");
}

void BLD_Toggle_Ex::SetContent(Handle<Node> goContent, std::function<void()> call) {
    m_goContent = std::move(goContent);
    BindButton("BtnNormal", std::move(call));
}

void BLD_Toggle_Ex::SetIsOn(bool bIsOn) {
    m_goOff->SetActive(!bIsOn);
    m_goOn->SetActive(bIsOn);
    if (m_goContent)
        m_goContent->SetActive(bIsOn);
}

} // namespace billiards
