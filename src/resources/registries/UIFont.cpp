/*
 * Keeps one static map of fonts under their own names; adding by name checks that map first, then
 * passes the registry's asset to the other overload.
 */
#include "resources/registries/UIFont.h"

#include "engine/ui/text/Font.h"
#include "resources/packs/AssetUtil.h"

namespace billiards {

void UIFont::AddFont(const std::string& fontName, int type) {
    if (!m_dicFont.contains(fontName))
        AddFont(AssetUtil::GetAsset<Font>(type, fontName));
}

void UIFont::AddFont(const std::shared_ptr<Asset>& objFont) {
    // A null pointer fails this cast too, so nothing is stored for it.
    if (const auto font = std::dynamic_pointer_cast<Font>(objFont))
        m_dicFont.try_emplace(font->Name(), font);
}

std::shared_ptr<Font> UIFont::GetFont(std::string_view fontName) {
    const auto found = m_dicFont.find(fontName);
    return found == m_dicFont.end() ? nullptr : found->second;
}

} // namespace billiards
