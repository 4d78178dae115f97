#pragma once

#include "foundation/Engine.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Asset;
class Sprite;
class SpriteAtlas;
} // namespace engine

namespace billiards {

/// The atlases of the running scene, and all their sprites by name.
class UISpriteAtlas {
public:
    /// Takes the atlas from that group of the asset registry, unless it is known already.
    static void AddSpriteAtlas(const std::string& spriteAtlasname, int type);
    /// Ignores whatever is not an atlas, and an atlas whose name is taken.
    static void AddSpriteAtlas(const std::shared_ptr<Asset>& objSpriteAtlas);
    /// From the first atlas that brought the name; null when there is none.
    static std::shared_ptr<Sprite> GetSprite(std::string_view spriteName);
    /// From that atlas alone; null when either is missing.
    static std::shared_ptr<Sprite> GetSprite(std::string_view spriteAtlasname, std::string_view spriteName);
    static void Clear();

private:
    static inline std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> m_dicSpriteAtlas;
    static inline std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_dicSprite;
};

} // namespace billiards
