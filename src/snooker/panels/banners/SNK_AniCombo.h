#pragma once

#include "match/panels/PanelParts.h"
#include "match/panels/banners/TimedBanner.h"

namespace engine {
class Text;
}

namespace billiards {

/// Shows the points of the running break. Its template is "snooker_Combo".
class SNK_AniCombo final : public TimedBanner {
public:
    /// A negative score only hides it.
    void ShowAniScore(int iScore);

    void Hide() override;
    void OnCreate() override;

private:
    Handle<Text> m_txtComboNum;
    /// Holds a glow for each tier.
    Handle<Node> m_glows;
    PanelSound m_soundAni;
};

} // namespace billiards
