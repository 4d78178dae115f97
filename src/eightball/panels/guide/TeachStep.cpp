/*
 * Holds what the guide's pages share: timing, moving on, and for practice pages the hints, the tip
 * and the answer to the power slider. Show starts the clock that RecordTime reads, so a page has
 * to be shown before it records anything. PressHand and LiftHand are building blocks that the
 * practice pages await inside their own loops.
 */
#include "eightball/panels/guide/TeachStep.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/kit/Wording.h"
#include "lobby/table/AG_GameText.h"

#include <fmt/format.h>

namespace billiards {
namespace {

constexpr int kPullFurtherText = 19;
constexpr float kHandWaitSeconds = 0.3f;
constexpr float kHandPressSeconds = 0.5f;
constexpr float kHandLiftSeconds = 0.8f;

} // namespace

void TeachStep::Show() {
    TimeBeginShow = Clock::RealTime();
    GetNode().SetActive(true);
}

// Sent with one decimal place: 3.27 seconds become "3.3".
void TeachStep::RecordTime(EB_GuideLayer::Action action) const {
    Guide().Record(action, fmt::format("{:.1f}", Clock::RealTime() - TimeBeginShow));
}

void TeachStep::GoNext() const {
    // Must come before the page turns, because the guide's record carries the current step.
    RecordTime(EB_GuideLayer::Action::Passed);
    Guide().ShowNextStep();
}

void TeachStep::NextClicked() const {
    BLD_SoundManage::PlayBtnSound();
    GoNext();
}

// Hides every direct child, the tip included. ShowTip brings back only the tip, so the hand and
// the mask stay hidden after the first try.
void PracticeStep::HideHints() const {
    for (const Handle<Node>& hint : GetNode().Children())
        hint->SetActive(false);
}

void PracticeStep::ShowTip(int gameText) const {
    Part<Text>("bg/Text")->SetText(WithLineBreaks(AG_GameText::GetText(gameText)));
    Part("bg")->SetActive(true);
}

// A press clears the hints and is accepted; a release is accepted only above the limit. With a
// limit of 0.2, a release at 0.2 brings the tip to pull further, and one at 0.21 shoots. Other
// events are refused.
bool PracticeStep::AnswerPower(std::string_view event, float power, float weakestRefused) const {
    if (event == "pointer_down") {
        HideHints();
        return true;
    }
    if (event != "pointer_up")
        return false;
    const bool shoots = power > weakestRefused;
    // Only recorded: turning the page now would cut into the shot.
    if (shoots)
        RecordTime(EB_GuideLayer::Action::Passed);
    else
        ShowTip(kPullFurtherText);
    return shoots;
}

// The caller goes on 0.8 seconds after the start: 0.3 of waiting and 0.5 for the press.
Routine PracticeStep::PressHand() const {
    co_await Wait::Seconds(kHandWaitSeconds);
    PlayHand("dian", "dian_guang");
    co_await Wait::Seconds(kHandPressSeconds);
}

Routine PracticeStep::LiftHand() const {
    PlayHand("tai", "tai_guang");
    co_await Wait::Seconds(kHandLiftSeconds);
}

void PracticeStep::PlayHand(const char* hand, const char* ring) const {
    Part<SkeletonGraphic>("finger/finger")->SetAnimation(0, hand, false);
    Part<SkeletonGraphic>("finger/ring_01")->SetAnimation(0, ring, false);
}

} // namespace billiards
