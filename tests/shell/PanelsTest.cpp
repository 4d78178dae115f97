/*
 * Runs the message box, splash, loading bar and button wiring in the loaded start-up scene. The
 * Panels fixture loads that scene, removes the AppDelegate node, reads the texts and installs the
 * box. Tests ask for a box through CMsgBox, let frames or seconds pass, tap buttons by node name
 * and read the result from the scene. The handlers append to one string, which shows both which
 * was called and how often.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/panels/BasePanel.h"
#include "shell/panels/LoadingPanel.h"
#include "shell/panels/MsgBoxPanel.h"
#include "shell/panels/SplashPanel.h"
#include "shell/scene/UIRoot.h"
#include "shell/start/AppDelegate.h"
#include "shell/text/GlobeText.h"
#include "tests/shell/ShellFixture.h"

namespace billiards {
namespace {

using namespace testing;
using enum MsgBoxType;

class Panels : public ShellFixture {
protected:
    Panels() {
        AppDelegate::LoadStartUpScene();
        RunFrames();
        // The delegate goes once the scene stands, so its components no longer run while a test
        // does.
        world.Find("AppDelegate")->DestroyNow();
        GlobeText::ReadBaseText(1);
        box = MsgBoxPanel::Install();
    }
    void Show(MsgBoxType type, bool withClose = false, int seconds = 3, const std::string& text = "Text") {
        // Cleared here, so what a test reads afterwards stems from this box alone.
        pressed.clear();
        CMsgBox::ShareMsgBox().Show(
            text, type, [this] { pressed += "confirm"; }, [this] { pressed += "cancel"; }, withClose, seconds);
        RunFrames();
    }
    // Yields the confirm button's x position followed by the other visible buttons, so "-120
    // cancel" means that confirm has moved left to make room and "0" that it stands alone in the
    // middle.
    static std::string Buttons() {
        return fmt::format("{}{}{}", Shown("btn_confirm").LocalPosition().x, IsShown("btn_cancel") ? " cancel" : "",
                           IsShown("btn_close") ? " close" : "");
    }

    Handle<MsgBoxPanel> box;
    std::string pressed;
};

TEST_F(Panels, EachKindOfMessageHasItsButtons) {
    Show(MESSAGE_WORNING);
    EXPECT_EQ(Buttons(), "0");
    Tap("btn_confirm");
    EXPECT_EQ(pressed, "confirm");
    // With a close button the question loses its cancel button, and confirm returns to the middle.
    // Closing then calls the cancel handler.
    Show(MESSAGE_ASK, true, 0, GlobeText::GetBaseText(Tips::loginInOtherDevice));
    EXPECT_EQ(Buttons(), "0 close");
    KeepPicture("box-close");
    Tap("btn_close");
    EXPECT_EQ(pressed, "cancel");
    Show(MESSAGE_ASK, false, 0, GlobeText::GetBaseText(Tips::logout));
    EXPECT_EQ(Buttons(), "-120 cancel");
    KeepPicture("box-ask");
    Tap("btn_cancel");
    EXPECT_EQ(pressed, "cancel");
    EXPECT_FALSE(box->IsVisible());
}

TEST_F(Panels, AHandlerMayShowTheNextBoxWhetherTappedOrTimed) {
    for (const MsgBoxType type : {MESSAGE_WORNING, MESSAGE_WORING_TIMER, MESSAGE_TIP_TIMER}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The captured text is long enough to live on the heap. It is read again after Show has
        // replaced the box's handlers, so the panel must keep the running handler alive until it
        // returns.
        const SEL_MenuHandler showNext = [next = std::string(100, 'x')] {
            CMsgBox::ShareMsgBox().Show("Second", MESSAGE_TIP);
            EXPECT_EQ(next, std::string(100, 'x'));
        };
        CMsgBox::ShareMsgBox().Show("First", type, showNext, showNext, false, 1);
        RunFrames();
        if (type == MESSAGE_WORNING)
            Tap("btn_confirm");
        else
            RunSeconds(2);
        // The first box closes after its handler has asked for the second, and that closing must
        // not hide the new one.
        EXPECT_TRUE(box->IsVisible());
        EXPECT_EQ(box->tipsLabel->GetText(), "Second");
        CMsgBox::ShareMsgBox().CloseDialog();
    }
}

TEST_F(Panels, CountDownsEndByPressingAButton) {
    // A confirm button is pressed when a question or warning runs out, the cancel handler when a
    // tip does. Since the handlers append, an equal text also proves that only one call was made.
    for (const auto& [type, button] :
         {std::pair{MESSAGE_ASK_TIMER, "confirm"}, {MESSAGE_WORING_TIMER, "confirm"}, {MESSAGE_TIP_TIMER, "cancel"}}) {
        Show(type);
        RunSeconds(1.9);
        EXPECT_TRUE(box->IsVisible());
        RunSeconds(5);
        EXPECT_EQ(pressed, button);
        EXPECT_FALSE(box->IsVisible());
    }
    Show(MESSAGE_TIP_TIMER, false, 0, GlobeText::GetBaseText(Tips::networkUnstable));
    // A duration of 0 does not end the box at once but starts the count at 10.
    EXPECT_THAT(box->tipsLabel->GetText(), EndsWith("(10)"));
    KeepPicture("box-tip");

    Show(MESSAGE_TIP_ANI, false, 0);
    RunSeconds(0.5);
    // The dots run through a cycle of three, and each 10 seconds land one step further. With no
    // countdown, the box calls no handler in all that time.
    for (const char* text : {"Text..", "Text...", "Text."}) {
        EXPECT_EQ(box->tipsLabel->GetText(), text);
        RunSeconds(10);
    }
    EXPECT_EQ(pressed, "");
}

TEST_F(Panels, TheSplashStaysForItsMinimumTime) {
    const auto splash = UIRoot::Place(SplashPanel::kTemplate, UIRoot::kTopLayer)->GetComponent<SplashPanel>();
    splash->SetMinShowTime(0.3f);
    splash->ShowSplash(0, 1560, 720);
    // The removal comes right after showing and has to be put off: at 0.25 seconds the splash
    // still stands, at 0.45 it is gone.
    splash->RemoveSplash();
    RunSeconds(0.25);
    EXPECT_TRUE(SplashPanel::GetInstance());
    RunSeconds(0.2);
    EXPECT_FALSE(SplashPanel::GetInstance());
}

TEST_F(Panels, TheLoadingBarNeverVanishes) {
    UIRoot::Place(LoadingPanel::kTemplate, "UI Canvas/90");
    // Full progress is 800 wide and half is 400. A progress of -1 gives 8, a hundredth of the full
    // width, and not zero or a negative size.
    for (const auto& [progress, width] : {std::pair{-1.0f, 8.0f}, {1.0f, 800.0f}, {0.5f, 400.0f}}) {
        LoadingPanel::loading->SetProcess(progress);
        EXPECT_FLOAT_EQ(LoadingPanel::loading->imageProcess->GetNode().Size().x, width);
    }
    RunFrames();
    KeepPicture("loading");
}

TEST_F(Panels, ListedButtonsLeadToOnClick) {
    struct Menu : BasePanel {
        // The described fields are how RegisterButtonClick finds the buttons, so a button left out
        // here would stay without a handler.
        void Describe(Fields& fields) override {
            fields.Add("play", play);
            fields.Add("unset", unset);
        }
        void OnClick(Handle<Node> go) override { clicked += go->Name(); }
        Handle<Button> play, unset;
        std::string clicked;
    };
    const auto menu = Spawn<Menu>();
    menu->play = Node::Create("Play")->AddComponent<Button>();
    // Must follow the assignment of play, as it wires the buttons present at that moment; the
    // empty handle in unset has to be passed over.
    menu->RegisterButtonClick();
    menu->play->Click();
    // OnClick receives the button's node, so the name is that of the node, "Play", and not the
    // field name "play".
    EXPECT_EQ(menu->clicked, "Play");
}

} // namespace
} // namespace billiards
