/*
 * Writes one number into each result figure and hides the node unless it is above 0; the break is
 * also painted by the tier that BreakTier picks for it.
 */
#include "snooker/panels/result/SNK_ResultFigures.h"

#include "engine/ui/Text.h"
#include "snooker/panels/banners/BreakTier.h"

namespace billiards {

void SNK_AniCombo_Result::ShowAniScore(int score) {
    GetNode().SetActive(score > 0);
    Part<Text>("combo_num_text")->SetText(std::to_string(score));
    BreakTier::Of(score).Paint(GetNode());
}

void SNK_AniTotalScore::ShowTotalScore(int score) {
    GetNode().SetActive(score > 0);
    Part<Text>("Text")->SetText(std::to_string(score));
}

} // namespace billiards
