/*
 * Loads an image file into a sprite: GetImage reads and unscrambles the bytes, GetSprite has them
 * decoded, and WholeSprite wraps the texture.
 */
#include "foundation/util/ImageTools.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/util/FileTools.h"
#include "foundation/util/GCEncImageLoader.h"

namespace billiards {

std::optional<Bytes> ImageTools::GetImage(const std::string& filePath) {
    // A missing file is an ordinary result and is not logged, unlike a failed read below.
    if (!FileTools::Exists(filePath))
        return std::nullopt;
    if (auto content = ReadFile(filePath))
        return GCEncImageLoader::GetImageData(std::move(*content));
    Log::Error("Exception=Cannot read {}", filePath);
    return std::nullopt;
}

std::shared_ptr<Sprite> ImageTools::GetSprite(const std::string& filePath) {
    const auto image = GetImage(filePath);
    // Only a DataError is logged and turned into null; other exceptions reach the caller.
    try {
        return image ? WholeSprite(Texture::FromImageFile(*image)) : nullptr;
    } catch (const DataError& error) {
        Log::Error("Exception={}", error.what());
        return nullptr;
    }
}

std::shared_ptr<Sprite> ImageTools::WholeSprite(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // The size is read before the texture is moved away. The texture must not be null.
    const Rect whole{Vector2(), texture->Size()};
    return std::make_shared<Sprite>(std::move(texture), whole, Vector2(), pixelsPerUnit);
}

} // namespace billiards
