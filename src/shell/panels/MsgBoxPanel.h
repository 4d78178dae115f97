#pragma once

#include "engine/core/Math.h"
#include "resources/msgbox/MsgBoxLogic.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace billiards {

/// The framework's plain message box. A timed tip ends by pressing cancel.
class MsgBoxPanel : public MsgBoxLogic {
public:
    static constexpr const char* kTemplate = "Prefabs/MsgBoxPanel";

    /// Puts a hidden one, named after its template, on the scene's top canvas layer and hands it to CMsgBox.
    static Handle<MsgBoxPanel> Install(std::string_view templatePath = kTemplate);

    /// The message area with its buttons, and the tip area.
    Handle<Node> objMsg;
    Handle<Text> msgLabel;
    Handle<Button> confirmBtn;
    Handle<Button> cancelBtn;
    Handle<Button> closeBtn;
    Handle<Node> objTips;
    Handle<Text> tipsLabel;

    /// What the buttons do: hide the box, then run its handler.
    void ClickDetermineHandler() { HideAndRun(m_confirmHandler); }
    void ClickCancelHandler() { HideAndRun(m_cancelHandler); }
    /// The captions are those of the design.
    void SetMsgBoxBtnName(const std::string&, const std::string&, const std::string&) override {}

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    void UpdateTimer() override;
    void CallVisible(bool bVisible) override;
    /// Where the confirm button stands when there is no cancel button.
    virtual Vector3 LoneConfirmPosition() const { return {0, -100, 0}; }

private:
    /// By value: the handler may show another box and so replace itself.
    void HideAndRun(SEL_MenuHandler handler);
    void ClearLayout();
    void ShowMessage(bool withClose, bool withCancel);
    void ShowTip();
    void StartTimer();
};

} // namespace billiards
