#pragma once

#include "match/panels/PanelParts.h"
#include "match/panels/banners/TimedBanner.h"

namespace billiards {

/// Celebrates a run of pots. Its template is "8ball_Combo_Layer".
class EB_AniComboAndCleanTable final : public TimedBanner {
public:
    /// Shows nothing outside 2 to 7.
    void ShowAniCombo(int iComboNum);
    void ShowAniCleanTable();

    void Hide() override;
    void OnCreate() override;

private:
    void Play(Node& effect, const std::string& sound);

    Handle<Node> m_goAniCleanTable;
    Handle<Node> m_goAniCombo2To4;
    Handle<Node> m_goAniCombo5To7;
    PanelSound m_soundAni;
};

} // namespace billiards
