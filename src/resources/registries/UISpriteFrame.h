#pragma once

#include "engine/scene/Handle.h"
#include "resources/readers/PlistFileReader.h"

#include <map>
#include <memory>

namespace engine {
class Image;
class Sprite;
class Texture;
} // namespace engine

namespace billiards {

/// Sprites cut from sheets on disk, or made from loose image files, by name.
class UISpriteFrame {
public:
    /// The sheet's picture is the ".png" beside it.
    static void AddPlist(const std::string& plistPath);
    /// Passes over missing files, a known sheet and formats other than 1 and 2. Throws DataError for a broken sheet
    /// and for a sprite name that is taken; the sprites before that one stay.
    static void AddPlist(std::string plistPath, std::string texturePath);
    /// Named after the file. Passes over a name that is taken and a file that is no picture.
    static void AddSpriteWithFile(const std::string& filePath);

    /// Null when there is none.
    static std::shared_ptr<Sprite> GetSprite(std::string_view spriteName);
    /// Loads the file at its first use.
    static std::shared_ptr<Sprite> GetSpriteWithFile(const std::string& filePath);
    /// Shows the sprite at its own size, turned upright; an unknown name changes nothing.
    static void SetSprite(std::string_view spriteName, Handle<Image> image);
    static void Clear();

private:
    struct Sheet {
        std::string name;
        SpriteFrame content;
    };

    static void CutSprites(const SpriteFrame& sheet, const std::shared_ptr<Texture>& texture);
    static bool IsStoredRotated(std::string_view spriteName);

    /// In the order of registration.
    static inline std::vector<Sheet> m_dicSpriteFrame;
    static inline std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_dicSprite;
};

} // namespace billiards
