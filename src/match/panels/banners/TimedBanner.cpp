/*
 * Counts a banner's seconds down by frame time, fades it at the end and hides it at zero.
 */
#include "match/panels/banners/TimedBanner.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Opacity.h"
#include "engine/core/Clock.h"

namespace billiards {
namespace {

// With 0.1 seconds left, half of this remains, and Eased is given 0.5.
constexpr float kBannerFadeSeconds = 0.2f;

} // namespace

void TimedBanner::ShowFor(float seconds) {
    Hide();
    m_fAniTime = seconds;
    // The last fade may have left it nearly transparent.
    SetOpacity(GetNode(), 1);
    GetNode().SetActive(true);
}

void TimedBanner::OnFrame() {
    m_fAniTime -= Clock::DeltaTime();
    if (m_fAniTime <= 0)
        Hide();
    else
        SetOpacity(GetNode(), Eased(Ease::Out, m_fAniTime / kBannerFadeSeconds));
}

} // namespace billiards
