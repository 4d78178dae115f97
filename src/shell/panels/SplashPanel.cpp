/*
 * Keeps the splash up until removal has been requested and the minimum time has passed, whichever
 * comes last. ShowSplash starts a poll that checks both conditions, and RemoveSplash checks them
 * once more at once. OnCreate has to run first, since it finds the background that ShowSplash
 * resizes.
 */
#include "shell/panels/SplashPanel.h"

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "foundation/scene/TransformUtil.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr float kSplashPollSeconds = 0.1f;

} // namespace

void SplashPanel::ShowSplash(int /*iScreenOrientation*/, int iWidth, int iHeight) {
    imageBackground->GetNode().SetSize({static_cast<float>(iWidth), static_cast<float>(iHeight)});
    m_fTimeBeginShow = Clock::RealTime();
    // Drops an earlier request, so each showing needs its own RemoveSplash.
    bRemoveSplash = false;
    CancelCalls();
    CallEvery(0, kSplashPollSeconds, [this] { DelayEvent(); });
}

void SplashPanel::SetMinShowTime(float fTime) {
    fMinShowTime = std::max(kSplashPollSeconds, fTime);
}

void SplashPanel::RemoveSplash() {
    bRemoveSplash = true;
    DelayEvent();
}

void SplashPanel::RemoveSelf() {
    CancelCalls();
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void SplashPanel::OnCreate() {
    imageLogo = TransformUtil::getComponent<Image>(*this, "Logo");
    imageBackground = GetNode().GetComponent<Image>();
    imageLogo->SetEnabled(true);
    splashPanel = this;
}

void SplashPanel::DelayEvent() {
    // With a minimum of 1 s, a request after 0.4 s is held until a poll finds the full second
    // gone.
    if (bRemoveSplash && Clock::RealTime() - m_fTimeBeginShow >= fMinShowTime)
        RemoveSelf();
}

} // namespace billiards
