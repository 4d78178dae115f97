/*
 * Chooses texts and word pictures by the player's language, with every language type but
 * Indonesian treated as English. Picture names are mapped to an "ID_" twin, which is used only if
 * an atlas holds it.
 */
#include "lobby/kit/Wording.h"

#include "foundation/util/CommonMethod.h"
#include "foundation/util/Strings.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/data/GDUtil.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr int kIndonesian = 0;
constexpr int kEnglish = 1;
constexpr std::string_view kEnglishMark = "EN_";

// "EN_start" and "start" both give "ID_start".
std::string IndonesianTwin(std::string_view name) {
    if (name.starts_with(kEnglishMark))
        name.remove_prefix(kEnglishMark.size());
    return fmt::format("ID_{}", name);
}

} // namespace

int TextLanguage() {
    return GDUtil::globalParams()->m_iLanguageType == kIndonesian ? kIndonesian : kEnglish;
}

std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(std::string(text), "!@", "\n");
}

void ShowWordSprite(const Handle<Image>& image, const std::string& name) {
    const std::string twin = IndonesianTwin(name);
    // Without a twin, an Indonesian player gets the picture as named.
    const bool translated = TextLanguage() == kIndonesian && UISpriteAtlas::GetSprite(twin);
    CommonMethod::ChangeSpriteFromAssets(image, translated ? twin : name, true);
}

} // namespace billiards
