#pragma once

#include "lobby/kit/BLD_RuleLayer.h"
#include "match/controller/MatchViews.h"

namespace billiards {

/// Puts the lobby's rules panel on its node, and lets the match controller open it.
class SNK_RuleLayer final : public Component, public IRulePanel {
public:
    void Show(int iGameID) override { m_panel->Show(iGameID); }
    void Hide() override { m_panel->Hide(); }

    void OnCreate() override { m_panel = GetNode().GetOrAddComponent<BLD_RuleLayer>(); }

private:
    Handle<BLD_RuleLayer> m_panel;
};

} // namespace billiards
