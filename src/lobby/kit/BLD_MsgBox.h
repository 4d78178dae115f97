#pragma once

#include "resources/msgbox/MsgBoxLogic.h"

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace billiards {

/// The message box of the billiards scenes: a dialog with up to two buttons, or a strip with a tip.
/// It hides before it runs a handler, so a handler may show the next box.
class BLD_MsgBox final : public MsgBoxLogic {
public:
    /// Takes the names of word sprites; showing a dialog restores the designed ones. `closeName` is ignored.
    void SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName,
                          const std::string& closeName) override;
    void OnCreate() override;

private:
    void CallVisible(bool bVisible) override;
    void CallClickConfirm() override { HideThenRun(m_confirmHandler); }
    void CallClickCancel() override { HideThenRun(m_cancelHandler); }
    void UpdateTimer() override;

    /// Takes a copy, since the handler may replace itself.
    void HideThenRun(SEL_MenuHandler handler);
    void ShowTip();
    void ShowDialog();
    void RefreshTimeText();
    Routine CountDown();

    Handle<Node> m_goMsgPannel;
    Handle<Node> m_goMsgPannelInfoRoot;
    Handle<Text> m_textMsgBox;
    Handle<Node> m_btnConfirm;
    Handle<Node> m_btnCancel;
    Vector3 m_ptConfirmDefault;
    Vector3 m_ptConfirmOnly;
    Handle<Image> m_imgConfirmWord;
    Handle<Image> m_imgCancelWord;
    std::string m_strDefaultConfirmWordImgName;
    std::string m_strDefaultCancelWordImgName;
    Handle<Node> m_goTipPannel;
    Handle<Text> m_textTips;
};

} // namespace billiards
