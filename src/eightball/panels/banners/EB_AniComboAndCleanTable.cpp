/*
 * Shows one of three effects with its sound: for a short run, a long run or a cleaned table.
 * OnCreate finds the parts that the other methods use, so it has to run first. Both show methods
 * end in Play, and Hide switches all three effects off.
 */
#include "eightball/panels/banners/EB_AniComboAndCleanTable.h"

#include "engine/ui/Image.h"
#include "foundation/util/CommonMethod.h"
#include "match/panels/banners/PotRun.h"

namespace billiards {

void EB_AniComboAndCleanTable::OnCreate() {
    m_goAniCleanTable = Part("CleanTable");
    m_goAniCombo2To4 = Part("eff_combo_2_4");
    m_goAniCombo5To7 = Part("eff_combo_5_7");
    m_soundAni.Attach(GetNode(), false);
    // Has to follow the lines above, since it uses the effects and the sound they set up.
    Hide();
}

void EB_AniComboAndCleanTable::Hide() {
    TimedBanner::Hide();
    for (const Handle<Node>& effect : {m_goAniCleanTable, m_goAniCombo2To4, m_goAniCombo5To7})
        effect->SetActive(false);
    m_soundAni.Stop();
}

void EB_AniComboAndCleanTable::ShowAniCombo(int iComboNum) {
    // A number outside the range also takes down a banner that is still up.
    if (!PotRun::IsCombo(iComboNum)) {
        Hide();
        return;
    }
    const bool isLong = iComboNum >= PotRun::kLong;
    Node& effect = isLong ? *m_goAniCombo5To7 : *m_goAniCombo2To4;
    for (const char* number : {"Num", "Num/eff_num"})
        CommonMethod::ChangeSpriteFromAssets(effect.Find<Image>(number), PotRun::NumberSprite(iComboNum), true);
    Play(effect, isLong ? "sound_8ball_5combo" : "sound_8ball_2combo");
}

void EB_AniComboAndCleanTable::ShowAniCleanTable() {
    Play(*m_goAniCleanTable, "sound_8ball_cleantable");
}

void EB_AniComboAndCleanTable::Play(Node& effect, const std::string& sound) {
    ShowFor(kUsualSeconds);
    effect.SetActive(true);
    m_soundAni.SetClip(sound);
    m_soundAni.Start();
}

} // namespace billiards
