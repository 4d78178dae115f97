#pragma once

#include "match/panels/banners/GameAniLayer.h"
#include "snooker/panels/banners/SNK_AniCombo.h"

namespace billiards {

using SNK_AniGameTip = AniGameTip;

/// The announcements of snooker, with the points of a break.
class SNK_GameAniLayer final : public GameAniLayer {
public:
    using AniTipsCallBack = std::function<void()>;

    void ShowAniCombo(int iScore) override { m_aniCombo->ShowAniScore(iScore); }
    using GameAniLayer::ShowAniTip;
    /// Calls back after `fTime`, whatever has become of the tip.
    void ShowAniTip(const std::string& strText, float fTime, const std::string& strName, AniTipsCallBack callback) {
        ShowAniTip(strText, fTime, strName);
        if (callback)
            CallAfter(fTime, std::move(callback));
    }

private:
    void CreateCombos() override {
        m_aniCombo = PlaceTemplateCopy("snooker_Combo", GetNode(), "AniCombo")->AddComponent<SNK_AniCombo>();
    }

    Handle<SNK_AniCombo> m_aniCombo;
};

} // namespace billiards
