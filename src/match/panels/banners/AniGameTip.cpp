/*
 * Switches between the two forms of one template: a strong announcement with a picture for either
 * side, and a weak line of text. Both ways of showing begin with ShowFor, whose Hide clears the
 * form of the last call.
 */
#include "match/panels/banners/AniGameTip.h"

#include "engine/ui/Text.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/kit/PopIn.h"
#include "lobby/kit/Wording.h"

namespace billiards {

void AniGameTip::OnCreate() {
    m_goAniStrongTip = Part("Tip_Strong");
    m_goSelfTip = Part("Tip_Strong/ImgSelfTip");
    m_goOtherTip = Part("Tip_Strong/ImgOtherTip");
    m_goAniWeakTip = Part("Tip_Weak");
    m_textAniWeakTip = Part<Text>("Tip_Weak/BG/Text");
    // Needs all the parts found above.
    Hide();
}

void AniGameTip::Hide() {
    TimedBanner::Hide();
    for (const Handle<Node>& form : {m_goAniStrongTip, m_goSelfTip, m_goOtherTip, m_goAniWeakTip})
        form->SetActive(false);
}

void AniGameTip::ShowAniGameStart(bool bSelfFirst) {
    // Goes first, because its call to the overridden Hide would switch the form off again.
    ShowFor(kUsualSeconds);
    m_goAniStrongTip->SetActive(true);
    (bSelfFirst ? m_goSelfTip : m_goOtherTip)->SetActive(true);
    BLD_SoundManage::PlayEffectSound("sound_8ball_prompt");
}

void AniGameTip::ShowAniTip(std::string_view strTip, float fTime, std::string strName, bool bDoPopAni) {
    ShowFor(fTime > 0 ? fTime : kUsualSeconds);
    m_aniName = std::move(strName);
    m_textAniWeakTip->SetText(WithLineBreaks(strTip));
    m_goAniWeakTip->SetActive(true);
    if (bDoPopAni)
        PopIn(m_goAniWeakTip);
}

} // namespace billiards
