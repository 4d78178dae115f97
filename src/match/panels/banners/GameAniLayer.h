#pragma once

#include "match/controller/MatchViews.h"
#include "match/panels/banners/AniGameTip.h"

namespace billiards {

class BLD_AniGetAward;

/// The top layer of a match, with its announcements. It builds them under its own, empty node.
class GameAniLayer : public Component, public IBanners {
public:
    /// All but the award banner.
    void ClearAllAni() override;
    void ShowAniGameStart(bool bSelfFirst) override { m_aniGameStart->ShowAniGameStart(bSelfFirst); }
    void ShowAniTip(const std::string& strText, float fTime, const std::string& strName) override;
    bool IsShowingAni(const std::string& strName) const override;
    void ShowLevelUpAni(std::int64_t liMoney) override;
    void ShowGetRelief(std::int64_t liMoney, std::function<void()> callback) override;

    void OnCreate() final;

protected:
    /// Places the game's own banners, which lie below the tips.
    virtual void CreateCombos() = 0;

private:
    Handle<AniGameTip> m_aniGameStart;
    Handle<AniGameTip> m_aniTip;
    Handle<BLD_AniGetAward> m_aniGetAward;
};

} // namespace billiards
