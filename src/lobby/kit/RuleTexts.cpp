/*
 * Loads a rule file, picks the section for the player's language and fills the labels by their
 * position. Without the file the labels stay untouched.
 */
#include "lobby/kit/RuleTexts.h"

#include "engine/packs/TextAsset.h"
#include "engine/ui/Text.h"
#include "lobby/kit/Wording.h"
#include "resources/packs/AssetUtil.h"
#include "resources/readers/ConfFileReader.h"
#include "shell/scene/AssetGroup.h"

#include <fmt/core.h>

namespace billiards {

void FillRuleTexts(std::span<const Handle<Node>> items, const std::string& ruleFile) {
    const auto file = AssetUtil::GetAsset<TextAsset>(AssetGroup::kScene, ruleFile);
    if (!file)
        return;
    ConfFileReader reader;
    reader.LoadStr(file->Text());
    const std::string section = fmt::format("rule_{}", TextLanguage());
    for (std::size_t place = 0; place < items.size(); ++place) {
        // Even places are titles and odd ones texts, numbered in pairs from 1: places 0 to 3 read
        // title_1, text_1, title_2, text_2.
        const std::string key = fmt::format("{}_{}", place % 2 == 0 ? "title" : "text", place / 2 + 1);
        if (const std::string text = reader.GetString(section, key); !text.empty())
            items[place]->GetComponent<Text>()->SetText(WithLineBreaks(text));
    }
}

} // namespace billiards
