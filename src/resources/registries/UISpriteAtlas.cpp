/*
 * Keeps two static maps: atlases by name, and a flat index of their sprites. Adding by name
 * fetches the asset and passes it to the other overload, which fills both maps.
 */
#include "resources/registries/UISpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/util/Strings.h"
#include "resources/packs/AssetUtil.h"

namespace billiards {

void UISpriteAtlas::AddSpriteAtlas(const std::string& spriteAtlasname, int type) {
    if (!m_dicSpriteAtlas.contains(spriteAtlasname))
        AddSpriteAtlas(AssetUtil::GetAsset<SpriteAtlas>(type, spriteAtlasname));
}

void UISpriteAtlas::AddSpriteAtlas(const std::shared_ptr<Asset>& objSpriteAtlas) {
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(objSpriteAtlas);
    // Registering the atlas comes first, so a repeated one leaves before its sprites are renamed
    // or reported as duplicates.
    if (!atlas || !m_dicSpriteAtlas.try_emplace(atlas->Name(), atlas).second)
        return;
    for (const auto& sprite : atlas->Sprites()) {
        // The rename has to precede the insertion, since the new name is the key: "ball(Clone)" is
        // found as "ball".
        sprite->SetName(ReplaceAll(sprite->Name(), "(Clone)", ""));
        if (!m_dicSprite.try_emplace(sprite->Name(), sprite).second)
            Log::Warning("target sprite: [{}] already loaded, skip", sprite->Name());
    }
}

std::shared_ptr<Sprite> UISpriteAtlas::GetSprite(std::string_view spriteName) {
    const auto found = m_dicSprite.find(spriteName);
    return found == m_dicSprite.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> UISpriteAtlas::GetSprite(std::string_view spriteAtlasname, std::string_view spriteName) {
    const auto found = m_dicSpriteAtlas.find(spriteAtlasname);
    return found == m_dicSpriteAtlas.end() ? nullptr : found->second->GetSprite(spriteName);
}

// Both maps hold shared pointers, so a sprite still held elsewhere outlives this.
void UISpriteAtlas::Clear() {
    m_dicSpriteAtlas.clear();
    m_dicSprite.clear();
}

} // namespace billiards
