#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace billiards {

/// A tab with two faces, "BtnNormal" (a button) and "BtnHighLight", which shows and hides its page.
class BLD_Toggle_Ex : public BLD_Panel {
public:
    /// `call` runs when the tab is tapped while it is not selected.
    void SetContent(Handle<Node> goContent, std::function<void()> call);
    void SetIsOn(bool bIsOn);

    void OnCreate() override;

private:
    Handle<Node> m_goOff;
    Handle<Node> m_goOn;
    Handle<Node> m_goContent;
};

} // namespace billiards
