#pragma once

#include "lobby/kit/BLD_Panel.h"
#include "match/controller/MatchViews.h"

namespace billiards {

/// The rules of eight-ball on one scrolling page. Its template is the eight-ball pack's own "8ball_Rule_Layer".
class EB_RuleLayer final : public BLD_Panel, public IRulePanel {
public:
    void Show(int /*iGameID*/) override { GetNode().SetActive(true); }
    void Hide() override { BLD_Panel::Hide(); }

    void OnCreate() override;

private:
    /// What the rule file lacks stays as the template has it.
    void ReadRules();
};

} // namespace billiards
