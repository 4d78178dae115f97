#pragma once

#include "match/controller/MatchViews.h"
#include "match/panels/detail/PlayerDetailInfo.h"

namespace billiards {

/// Shows one player's card at a time; every child of its node is a card. A tap beside the card closes it.
class PlayerDetailLayer : public BLD_Panel, public IPlayerCard {
public:
    /// Other seats than 0 and 1 leave the layer hidden.
    void Show(int iLocalTablePos) override;
    void Hide() override;

    void OnCreate() override;

protected:
    explicit PlayerDetailLayer(const PlayerDetailInfo::Style& style) : m_style(style) {}

    /// The name of the card that shows the opponent.
    virtual const char* OpponentCard() const { return "Other"; }

private:
    void EventTrigger_OnPointerUp();

    PlayerDetailInfo::Style m_style;
    bool m_bPointerDownClose = false;
};

} // namespace billiards
