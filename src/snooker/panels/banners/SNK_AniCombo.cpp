/*
 * Shows a break's points in a timed banner, with the picture, glow and sound of its tier.
 */
#include "snooker/panels/banners/SNK_AniCombo.h"

#include "engine/ui/Text.h"
#include "snooker/panels/banners/BreakTier.h"

#include <fmt/core.h>

namespace billiards {

void SNK_AniCombo::OnCreate() {
    m_txtComboNum = Part<Text>("combo_num/combo_num_text");
    m_glows = Part("eff_glow_01");
    m_soundAni.Attach(GetNode(), false);
    // Hide uses the glows and the sound, so both must be set up before this call.
    Hide();
}

void SNK_AniCombo::Hide() {
    TimedBanner::Hide();
    m_soundAni.Stop();
    // Clears every glow, as the tier last shown is not remembered.
    for (const Handle<Node>& glow : m_glows->Children())
        glow->SetActive(false);
}

void SNK_AniCombo::ShowAniScore(int iScore) {
    if (iScore < 0) {
        Hide();
        return;
    }
    ShowFor(kUsualSeconds);
    m_txtComboNum->SetText(std::to_string(iScore));
    const BreakTier& tier = BreakTier::Of(iScore);
    tier.Paint(GetNode());
    m_glows->Find(fmt::format("eff_glow_{}", tier.colour))->SetActive(true);
    m_soundAni.SetClip(tier.sound);
    m_soundAni.Start();
}

} // namespace billiards
