/*
 * Runs the guide as six pages, one visible at a time, and keeps the player's progress in the
 * preferences. OnCreate must come first, since it fills the page array that ShowStep and
 * CallBack_Event index. Control events go to the current page, whose answer is passed back to the
 * caller. The last page's button and the skip button both end the guide through MarkGuideEnd.
 */
#include "eightball/panels/guide/EB_GuideLayer.h"

#include "eightball/panels/guide/GuidePages.h"
#include "eightball/scene/EB_GameDefine.h"
#include "engine/platform/Preferences.h"
#include "shell/data/AppInfo.h"
#include "shell/net/BaseHttpSendMsg.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr const char* kGuideCompletedKey = "guide_ok";
constexpr const char* kGuideStepKey = "guide_step";
/// The second practice shot begins on this page.
constexpr int kGuideResumeStep = 4;
constexpr int kGuideRecordType = 10;
constexpr int kGuideRecordGameId = 1009;

// A missing entry counts as page 1. A stored value outside 1 to 6 is clamped, so the result can
// always pick a page.
int HistoryStep() {
    return std::clamp(Preferences::GetInt(kGuideStepKey, 1), 1, EB_GuideLayer::GUIDE_MAX_STEP);
}

// Turns a stored step into the page to resume from: 1 to 3 give 1, 4 and 5 give 4, and 6 stays 6.
int GetSaveStep(int step) {
    if (step == EB_GuideLayer::GUIDE_MAX_STEP)
        return step;
    return step < kGuideResumeStep ? 1 : kGuideResumeStep;
}

bool IsSaveStep(int step) {
    return step == kGuideResumeStep || step == EB_GuideLayer::GUIDE_MAX_STEP;
}

} // namespace

bool EB_GuideLayer::IsNeedShowGuide() {
    return Preferences::GetInt(kGuideCompletedKey) == 0 && HistoryStep() < GUIDE_MAX_STEP;
}

void EB_GuideLayer::OnCreate() {
    Instance = this;
    _currentStep = GetSaveStep(HistoryStep());
    _steps = {Part("1_introduce")->AddComponent<IntroduceStep>(), Part("2_touch_ball")->AddComponent<BallTouchStep>(),
              Part("3_power")->AddComponent<PowerStep>(),         Part("4_stick_move")->AddComponent<StickMoveStep>(),
              Part("5_angle")->AddComponent<WheelStep>(),         Part("6_ending")->AddComponent<EndStep>()};
    BindButton("Button_skip", [this] { SkipClicked(); });
    Hide();
}

void EB_GuideLayer::Show() {
    GetNode().SetActive(true);
    ShowStep(_currentStep);
}

void EB_GuideLayer::ShowStep(int step) {
    _currentStep = std::clamp(step, 1, GUIDE_MAX_STEP);
    onShowStep.Raise(_currentStep);
    for (const Handle<TeachStep>& page : _steps)
        page->Hide();
    // Pages count from 1, the array from 0.
    _steps[_currentStep - 1]->Show();
    Record(Action::Shown);
    MarkGuideStep(_currentStep);
}

void EB_GuideLayer::ShowNextStep() {
    ShowStep(_currentStep + 1);
}

bool EB_GuideLayer::CallBack_Event(std::string_view control, std::string_view event, float value) {
    return _steps[_currentStep - 1]->CallBack_Event(control, event, value);
}

void EB_GuideLayer::MarkGuideStep(int step) {
    // Leaving on page 5 therefore resumes at page 4, the last step that was stored.
    if (!IsSaveStep(step))
        return;
    Preferences::SetInt(kGuideStepKey, step);
    if (step == GUIDE_MAX_STEP)
        Preferences::SetInt(kGuideCompletedKey, 1);
    Preferences::Save();
}

void EB_GuideLayer::MarkGuideEnd() {
    // A skip is stored just like a finish, whatever page was showing, so IsNeedShowGuide refuses
    // from then on.
    MarkGuideStep(GUIDE_MAX_STEP);
    // Pages tidy up what lies outside the guide's node, such as the wheel page's aim line, which
    // destroying the node would leave behind.
    for (const Handle<TeachStep>& page : _steps)
        page->CallBackWhenGuideEnded();
    Hide();
    // Cleared before onEnd is raised, so that its listeners no longer find a running guide.
    Instance = nullptr;
    GetNode().Destroy();
    onEnd.Raise();
}

void EB_GuideLayer::SkipClicked() {
    Record(Action::Skipped);
    MarkGuideEnd();
}

void EB_GuideLayer::Record(Action action, const std::string& text) const {
    BaseHttpSendMsg::SendRecordGameState(kGuideRecordType, EB_GameDefine::EB_BHV_GUIDE, kGuideRecordGameId,
                                         _currentStep, static_cast<int>(action), text,
                                         std::string(AppInfo::GetAppVersion()));
}

} // namespace billiards
