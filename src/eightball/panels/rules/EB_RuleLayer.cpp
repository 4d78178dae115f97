/*
 * Fills the page of rules from the rule file and closes it from the button or from a touch on the
 * dimmed background. The texts are read once, in OnCreate, which leaves the panel hidden, so
 * showing it later only makes its node visible.
 */
#include "eightball/panels/rules/EB_RuleLayer.h"

#include "engine/ui/input/EventTrigger.h"
#include "lobby/kit/RuleTexts.h"

namespace billiards {
namespace {

// Paths below the scrolling content, a title and a text for each section. The nodes are handed to
// FillRuleTexts in this order.
constexpr const char* kRulePageItems[] = {"Shot/Title",         "Shot/Text_Shot", "Choice/Title",
                                          "Choice/Text_Choice", "Loss/Title",     "Loss/Text_Loss"};

} // namespace

void EB_RuleLayer::OnCreate() {
    BindButton("content_node/BtnClose", [this] { OnClick_Close(); });
    Part<EventTrigger>("Dim")->On(UIEventType::PointerUp).Add(this, [this](const auto&) { OnClick_Close(); });
    ReadRules();
    Hide();
}

void EB_RuleLayer::ReadRules() {
    std::vector<Handle<Node>> items;
    for (const char* item : kRulePageItems)
        items.push_back(Part("content_node/8Ball_Content/Content")->Find(item));
    FillRuleTexts(items, "game_8ball_rule_conf");
}

} // namespace billiards
