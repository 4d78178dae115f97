/*
 * Builds the banners once and hands each request to the one that shows it. The start announcement
 * and the text use separate copies of one template, so neither replaces the other.
 */
#include "match/panels/banners/GameAniLayer.h"

#include "lobby/kit/BLD_AniGetAward.h"
#include "match/panels/PanelParts.h"

namespace billiards {

void GameAniLayer::OnCreate() {
    // Comes first because each later copy is placed last under the node, which leaves the game's
    // banners below the tips.
    CreateCombos();
    m_aniGameStart = PlaceTemplateCopy(AniGameTip::kTemplate, GetNode(), "AniGameStart")->AddComponent<AniGameTip>();
    m_aniTip = PlaceTemplateCopy(AniGameTip::kTemplate, GetNode(), "AniTip")->AddComponent<AniGameTip>();
    m_aniGetAward =
        PlaceTemplateCopy("bld_prfb_reward", GetNode(), "AniGetAward")->GetOrAddComponent<BLD_AniGetAward>();
    ClearAllAni();
}

void GameAniLayer::ClearAllAni() {
    // Searches by base type, so banners from CreateCombos that derive from it are hidden too.
    for (const Handle<TimedBanner>& banner : GetNode().GetComponentsInChildren<TimedBanner>())
        banner->Hide();
}

void GameAniLayer::ShowAniTip(const std::string& strText, float fTime, const std::string& strName) {
    m_aniTip->ShowAniTip(strText, fTime, strName, false);
}

bool GameAniLayer::IsShowingAni(const std::string& strName) const {
    // The name outlasts its text, so the tip must also still be up.
    return m_aniTip->IsShowTip() && m_aniTip->AniName() == strName;
}

void GameAniLayer::ShowLevelUpAni(std::int64_t liMoney) {
    m_aniGetAward->ShowAni(BLD_AniGetAward::AwardType::LEVEL_UP, liMoney);
}

void GameAniLayer::ShowGetRelief(std::int64_t liMoney, std::function<void()> callback) {
    m_aniGetAward->ShowAni(BLD_AniGetAward::AwardType::GET_RELIEF, liMoney, std::move(callback));
}

} // namespace billiards
