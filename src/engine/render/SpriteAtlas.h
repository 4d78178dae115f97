#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Sprites that share a texture, and so a draw call. Record "atlas": data {"sprites": [NAME, ...]}.
class SpriteAtlas : public Asset {
public:
    explicit SpriteAtlas(std::vector<std::shared_ptr<Sprite>> sprites) : m_sprites(std::move(sprites)) {}

    static std::shared_ptr<SpriteAtlas> Decode(const AssetRecord& record, AssetResolver& resolver);

    /// Null when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }

private:
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

} // namespace engine
