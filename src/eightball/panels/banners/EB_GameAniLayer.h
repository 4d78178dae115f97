/*
 * Adds the run effects of eight-ball to the shared announcement layer, passing each call to a
 * banner of its own.
 */
#pragma once

#include "eightball/panels/banners/EB_AniComboAndCleanTable.h"
#include "match/panels/banners/GameAniLayer.h"

namespace billiards {

using EB_AniGameTip = AniGameTip;

/// The announcements of eight-ball, with its combos and the clean table.
class EB_GameAniLayer final : public GameAniLayer {
public:
    void ShowAniCombo(int iComboNum) override { m_aniCombo->ShowAniCombo(iComboNum); }
    void ShowAniCleanTable() override { m_aniCleanTable->ShowAniCleanTable(); }

private:
    // Fills the handles that both show methods use without a check, so it has to run before them.
    // The two banners are separate copies of one template, and hiding one leaves the other alone.
    void CreateCombos() override {
        m_aniCombo = PlaceCombo("AniCombo");
        m_aniCleanTable = PlaceCombo("AniCleanTable");
    }
    Handle<EB_AniComboAndCleanTable> PlaceCombo(const char* name) const {
        return PlaceTemplateCopy("8ball_Combo_Layer", GetNode(), name)->AddComponent<EB_AniComboAndCleanTable>();
    }

    Handle<EB_AniComboAndCleanTable> m_aniCombo;
    Handle<EB_AniComboAndCleanTable> m_aniCleanTable;
};

} // namespace billiards
