#pragma once

#include "foundation/Engine.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Asset;
class Font;
} // namespace engine

namespace billiards {

/// The fonts of the running scene, by name.
class UIFont {
public:
    /// Takes the font from that group of the asset registry, unless it is known already.
    static void AddFont(const std::string& fontName, int type);
    /// Ignores whatever is not a font, and a font whose name is taken.
    static void AddFont(const std::shared_ptr<Asset>& objFont);
    /// Null when there is none.
    static std::shared_ptr<Font> GetFont(std::string_view fontName);
    static void Clear() { m_dicFont.clear(); }

private:
    static inline std::map<std::string, std::shared_ptr<Font>, std::less<>> m_dicFont;
};

} // namespace billiards
