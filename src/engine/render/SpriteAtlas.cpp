/*
 * Turns a record's list of sprite names into the sprites themselves, kept in the listed order, and
 * looks them up by name.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(const AssetRecord& record, AssetResolver& resolver) {
    record.data.AllowOnly({"sprites"});
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Data& name : record.data["sprites"].Items())
        sprites.push_back(resolver.Require<Sprite>(name.AsText()));
    return std::make_shared<SpriteAtlas>(std::move(sprites));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // A linear search, in which the first of several sprites with the same name wins.
    const auto found = std::ranges::find(m_sprites, name, &Sprite::Name);
    return found == m_sprites.end() ? nullptr : *found;
}

} // namespace engine
