/*
 * Gives the panels their button handlers and one timer, which lives on the panel's node and ends
 * in the virtual OnTimer.
 */
#include "lobby/kit/BLD_Panel.h"

#include "engine/ui/controls/Button.h"
#include "foundation/scene/CommonExtensions.h"
#include "lobby/kit/BLD_SoundManage.h"

namespace billiards {
namespace {

constexpr int kPanelTimerId = 1;

} // namespace

void BLD_Panel::BindButton(std::string_view path, std::function<void()> handler) {
    Part<Button>(path)->onClick.Add(this, std::move(handler));
}

void BLD_Panel::OnClick_Close() {
    BLD_SoundManage::PlayBtnSound();
    Hide();
}

void BLD_Panel::StartTimer(float seconds, int loopCount) {
    CommonExtensions::InitTimer_CallBack(GetNode(), WhileAlive(this, [this](int, int) { OnTimer(); }));
    CommonExtensions::SetTimer(GetNode(), kPanelTimerId, seconds, loopCount);
}

// Stops every timer on the node, including those a panel may have set there under other ids.
void BLD_Panel::StopTimer() {
    CommonExtensions::KillAllTimer(GetNode());
}

} // namespace billiards
