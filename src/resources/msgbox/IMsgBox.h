#pragma once

#include <functional>
#include <string>

namespace billiards {

/// What a message box shows, and how it ends.
enum class MsgBoxType {
    /// Confirm, and either cancel or close.
    MESSAGE_ASK,
    /// The same with a count-down, at whose end confirm is pressed.
    MESSAGE_ASK_TIMER,
    /// Confirm alone.
    MESSAGE_WORNING,
    /// The same with a count-down, at whose end confirm is pressed.
    MESSAGE_WORING_TIMER,
    /// A text without buttons, until it is closed or replaced.
    MESSAGE_TIP,
    /// A tip with the seconds left, at whose end the panel presses one of its buttons.
    MESSAGE_TIP_TIMER,
    /// A tip with moving dots, until it is closed or replaced.
    MESSAGE_TIP_ANI,
};

/// What a button does; when empty, it only closes the box. Bind it with WhileAlive where the box may outlive its owner.
using SEL_MenuHandler = std::function<void()>;

/// Something that shows one message box at a time.
class IMsgBox {
public:
    static constexpr int kDefaultCountDownSeconds = 10;

    virtual ~IMsgBox() = default;

    /// Replaces the box that is shown, whose handlers then never run.
    void Show(std::string msg, MsgBoxType iMsgBoxType = MsgBoxType::MESSAGE_ASK, SEL_MenuHandler confirm_Sel = {},
              SEL_MenuHandler cancel_Sel = {}, bool bWithCloseBtn = false, int iCDTime = kDefaultCountDownSeconds) {
        Present({std::move(msg), iMsgBoxType, std::move(confirm_Sel), std::move(cancel_Sel), bWithCloseBtn, iCDTime});
    }
    /// Captions for the box that is shown, so call it after Show. An empty one stays as it is.
    virtual void SetMsgBoxBtnName(const std::string& confirmName, const std::string& cancelName,
                                  const std::string& closeName) = 0;
    /// Hides the box without running a handler.
    virtual void CloseDialog() = 0;

    /// The arguments of Show.
    struct Content {
        std::string message;
        MsgBoxType type;
        SEL_MenuHandler onConfirm;
        SEL_MenuHandler onCancel;
        bool withCloseButton;
        int countDownSeconds;
    };
    /// Show, with nothing left out.
    virtual void Present(Content content) = 0;
};

} // namespace billiards
