#pragma once

#include "foundation/Engine.h"
#include "foundation/wire/Bytes.h"

#include <memory>
#include <optional>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace billiards {

struct ImageTools {
    /// The PNG or JPEG bytes of a plain or scrambled image file. None when it is missing or, logged, unreadable.
    static std::optional<Bytes> GetImage(const std::string& filePath);
    /// Null as for GetImage, and for a damaged image.
    static std::shared_ptr<Sprite> GetSprite(const std::string& filePath);
    /// A sprite of the whole texture, with its pivot at the bottom left.
    static std::shared_ptr<Sprite> WholeSprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1);
};

} // namespace billiards
