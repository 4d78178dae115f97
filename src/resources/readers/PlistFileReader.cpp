/*
 * Parses a sprite sheet's XML property list into plain structs. Load walks the root dictionary and
 * sends "frames" to ReadFrames and "metadata" to ReadMetadata. All of these go through WalkPairs,
 * whose callback returns false to stop at a key or value it does not handle. Bad numbers surface
 * as DataError from ReadNumber and pass through every level up to the caller of Load.
 */
#include "resources/readers/PlistFileReader.h"

#include "engine/core/Data.h"
#include "foundation/util/Strings.h"

#include <pugixml.hpp>

#include <array>

namespace billiards {
namespace {

/// Hands a dictionary's keys and values to `read` until that returns false.
template <class Reader>
void WalkPairs(pugi::xml_node dict, Reader read) {
    // A property list keeps keys and values as alternating siblings, so each step skips two nodes.
    // A last key without a value ends the walk.
    for (pugi::xml_node key = dict.first_child(); std::string_view(key.name()) == "key" && key.next_sibling();
         key = key.next_sibling().next_sibling()) {
        if (!read(std::string_view(key.child_value()), key.next_sibling()))
            return;
    }
}

template <class T>
T ReadNumber(std::string_view text) {
    const std::optional<T> number = ParseDecimal<T>(text);
    // The finite check also turns away a parsed infinity or NaN, which would otherwise spread into
    // texture regions.
    if (!number || !std::isfinite(*number))
        throw DataError("\"" + std::string(text) + "\" is not a number");
    return *number;
}

/// The first numbers of a text such as "{{2,4},{10,20}}".
template <std::size_t Count>
std::array<float, Count> ReadBracedNumbers(pugi::xml_node value) {
    std::string text = value.child_value();
    // With the braces gone the nesting no longer matters: "{{2,4},{10,20}}" becomes "2,4,10,20",
    // which ReadRect takes as x 2, y 4, width 10, height 20.
    std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
    std::vector<std::string> pieces = Split(text, ",");
    // Fixes the number of pieces before the loop indexes them: surplus ones are dropped, missing
    // ones become empty strings.
    pieces.resize(Count);
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = ReadNumber<float>(pieces[i]);
    return numbers;
}

Vector2 ReadVector(pugi::xml_node value) {
    const auto [x, y] = ReadBracedNumbers<2>(value);
    return {x, y};
}

Rect ReadRect(pugi::xml_node value) {
    const auto [x, y, width, height] = ReadBracedNumbers<4>(value);
    return {x, y, width, height};
}

// Fields whose keys do not appear before the walk stops keep their defaults. The name is copied,
// because the view points into the XML document, which is gone once Load returns.
Frames ReadFrame(std::string_view name, pugi::xml_node dict) {
    Frames sprite;
    sprite.name = name;
    WalkPairs(dict, [&](std::string_view key, pugi::xml_node value) {
        if (key == "frame")
            sprite.frame = ReadRect(value);
        else if (key == "sourceColorRect")
            sprite.sourceColorRect = ReadRect(value);
        else if (key == "offset")
            sprite.offset = ReadVector(value);
        else if (key == "sourceSize")
            sprite.sourceSize = ReadVector(value);
        else if (key == "rotated")
            sprite.rotated = std::string_view(value.name()) == "true";
        else
            return false;
        return true;
    });
    return sprite;
}

std::vector<Frames> ReadFrames(pugi::xml_node dict) {
    std::vector<Frames> frames;
    WalkPairs(dict, [&](std::string_view key, pugi::xml_node value) {
        // The frame's name is the key itself, and its value has to be a dictionary; the first
        // other value ends the list, and the frames before it are kept.
        if (std::string_view(value.name()) != "dict")
            return false;
        frames.push_back(ReadFrame(key, value));
        return true;
    });
    return frames;
}

Metadata ReadMetadata(pugi::xml_node dict) {
    Metadata metadata;
    WalkPairs(dict, [&](std::string_view key, pugi::xml_node value) {
        if (key == "format")
            metadata.format = ReadNumber<int>(value.child_value());
        else if (key == "realTextureFileName")
            metadata.realTextureFileName = value.child_value();
        else if (key == "smartupdate")
            metadata.smartupdate = value.child_value();
        else if (key == "textureFileName")
            metadata.textureFileName = value.child_value();
        else if (key == "size")
            metadata.size = ReadVector(value);
        else
            return false;
        return true;
    });
    return metadata;
}

} // namespace

void PlistFileReader::Load(const std::string& plistPath) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(plistPath.c_str()); !result)
        throw DataError(plistPath + ": " + result.description());

    // Filled separately and moved into the public member as the last step, so an exception on the
    // way leaves the previous result whole.
    SpriteFrame sheet;
    WalkPairs(document.child("plist").child("dict"), [&](std::string_view key, pugi::xml_node value) {
        if (key == "frames")
            sheet.frames = ReadFrames(value);
        else if (key == "metadata")
            sheet.metadata = ReadMetadata(value);
        else
            return false;
        return true;
    });
    spriteFrame = std::move(sheet);
}

} // namespace billiards
