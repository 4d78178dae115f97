#include "eightball/panels/rules/EB_RuleLayer.h"

#include "engine/packs/TextAsset.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/EventTrigger.h"
#include "lobby/kit/Wording.h"
#include "resources/packs/AssetUtil.h"
#include "resources/readers/ConfFileReader.h"
#include "shell/scene/AssetGroup.h"

#include <fmt/core.h>

namespace billiards {
namespace {

/// Keys of the rule file, and the nodes of the page that show them.
constexpr std::pair<const char*, const char*> kRulePageTexts[] = {
    {"title_1", "Shot/Title"},        {"text_1", "Shot/Text_Shot"}, {"title_2", "Choice/Title"},
    {"text_2", "Choice/Text_Choice"}, {"title_3", "Loss/Title"},    {"text_3", "Loss/Text_Loss"},
};

} // namespace

void EB_RuleLayer::OnCreate() {
    BindButton("content_node/BtnClose", [this] { OnClick_Close(); });
    Part<EventTrigger>("Dim")->On(UIEventType::PointerUp).Add(this, [this](const auto&) { OnClick_Close(); });
    ReadRules();
    Hide();
}

void EB_RuleLayer::ReadRules() {
    const auto file = AssetUtil::GetAsset<TextAsset>(AssetGroup::kScene, "game_8ball_rule_conf");
    if (!file)
        return;
    ConfFileReader reader;
    reader.LoadStr(file->Text());
    const std::string section = fmt::format("rule_{}", TextLanguage());
    const Handle<Node> content = Part("content_node/8Ball_Content/Content");
    for (const auto& [key, path] : kRulePageTexts) {
        if (const std::string text = reader.GetString(section, key); !text.empty())
            content->Find<Text>(path)->SetText(WithLineBreaks(text));
    }
}

} // namespace billiards
