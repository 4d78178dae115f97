/*
 * Builds a static registry of named sprites from sheets and single image files. AddPlist reads a
 * sheet through PlistFileReader, loads its picture, and lets CutSprites make one sprite per frame
 * on the shared texture. The sheet's description is kept as well, because SetSprite later needs to
 * know whether a frame was stored turned. Both sources fill the same name map, so their names
 * compete.
 */
#include "resources/registries/UISpriteFrame.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/util/FileTools.h"
#include "foundation/util/ImageTools.h"
#include "foundation/util/Strings.h"

#include <algorithm>
#include <filesystem>

namespace billiards {
namespace {

std::string BareName(const std::string& path) {
    // Drops folders and the last ending: "sheets/balls.plist" gives "balls".
    return std::filesystem::path(path).stem();
}

void EnsureEnding(std::string& path, std::string_view ending) {
    if (path.find(ending) == std::string::npos)
        path += ending;
}

// Sheets count y from the top and give a turned sprite's upright size; textures count from the bottom.
Rect RegionInTexture(const Frames& sprite, float sheetHeight) {
    const Rect& frame = sprite.frame;
    // A turned sprite covers its height across and its width upwards. For a frame at 10,20 of size
    // 30x40 in a sheet 100 high, that is 40x30 in the texture, starting at x 10 and y 100 - 20 -
    // 30 = 50.
    const Vector2 size = sprite.rotated ? Vector2(frame.height, frame.width) : frame.Size();
    return {{frame.x, sheetHeight - frame.y - size.y}, size};
}

} // namespace

void UISpriteFrame::AddPlist(const std::string& plistPath) {
    // A path without the ending passes through unchanged, and the other overload completes both:
    // "sheets/balls" leads to "sheets/balls.plist" and "sheets/balls.png".
    AddPlist(plistPath, ReplaceAll(plistPath, ".plist", ".png"));
}

void UISpriteFrame::AddPlist(std::string plistPath, std::string texturePath) {
    EnsureEnding(plistPath, ".plist");
    EnsureEnding(texturePath, ".png");
    const std::string name = BareName(plistPath);
    if (!FileTools::Exists(plistPath) || !FileTools::Exists(texturePath) ||
        std::ranges::count(m_dicSpriteFrame, name, &Sheet::name) > 0)
        return;

    PlistFileReader reader;
    reader.Load(plistPath);
    const int format = reader.spriteFrame.metadata.format;
    if (format != 1 && format != 2)
        return;
    if (const auto picture = ImageTools::GetSprite(texturePath)) {
        // Cutting comes before the move, which empties the reader's sheet. If it throws, the sheet
        // is not registered.
        CutSprites(reader.spriteFrame, picture->GetTexture());
        m_dicSpriteFrame.push_back({name, std::move(reader.spriteFrame)});
    }
}

void UISpriteFrame::CutSprites(const SpriteFrame& sheet, const std::shared_ptr<Texture>& texture) {
    for (const Frames& frame : sheet.frames) {
        const auto sprite = std::make_shared<Sprite>(texture, RegionInTexture(frame, sheet.metadata.size.y), Vector2());
        // Sprites are looked up without an image ending, so "ball.png" is stored as "ball".
        sprite->SetName(ReplaceAll(ReplaceAll(frame.name, ".png", ""), ".jpg", ""));
        if (!m_dicSprite.try_emplace(sprite->Name(), sprite).second)
            throw DataError("there is already a sprite named \"" + sprite->Name() + "\"");
    }
}

void UISpriteFrame::AddSpriteWithFile(const std::string& filePath) {
    const std::string name = BareName(filePath);
    // Checked before loading, so a known name costs no file access.
    if (m_dicSprite.contains(name))
        return;
    if (const auto sprite = ImageTools::GetSprite(filePath)) {
        sprite->SetName(name);
        m_dicSprite.emplace(name, sprite);
    }
}

std::shared_ptr<Sprite> UISpriteFrame::GetSprite(std::string_view spriteName) {
    const auto found = m_dicSprite.find(spriteName);
    return found == m_dicSprite.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> UISpriteFrame::GetSpriteWithFile(const std::string& filePath) {
    // Does nothing when the name is known, so repeated calls return the same sprite until Clear.
    AddSpriteWithFile(filePath);
    return GetSprite(BareName(filePath));
}

void UISpriteFrame::SetSprite(std::string_view spriteName, Handle<Image> image) {
    const auto sprite = GetSprite(spriteName);
    if (!sprite)
        return;
    image->SetSprite(sprite);
    // The angle is set in both cases, so an image that showed a turned sprite before goes back to
    // 0 for an upright one.
    image->GetNode().SetLocalEulerAngles({0, 0, IsStoredRotated(spriteName) ? 90.0f : 0.0f});
    // Has to follow SetSprite, since the size comes from the sprite now shown.
    image->SetNativeSize();
}

bool UISpriteFrame::IsStoredRotated(std::string_view spriteName) {
    for (const Sheet& sheet : m_dicSpriteFrame) {
        for (const Frames& frame : sheet.content.frames) {
            if (frame.name.starts_with(spriteName))
                return frame.rotated;
        }
    }
    return false;
}

void UISpriteFrame::Clear() {
    m_dicSpriteFrame.clear();
    m_dicSprite.clear();
}

} // namespace billiards
