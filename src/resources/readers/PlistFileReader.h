#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"

#include <string>
#include <vector>

namespace billiards {

/// One sprite of a sheet, in pixels.
struct Frames {
    /// As the sheet writes it, usually with an image ending.
    std::string name;
    /// Its y counts from the top of the sheet; its size is the upright one.
    Rect frame;
    Vector2 offset;
    /// Stored turned by a quarter.
    bool rotated = false;
    Rect sourceColorRect;
    Vector2 sourceSize;
};

/// What a sheet says of itself.
struct Metadata {
    int format = 0;
    std::string realTextureFileName;
    Vector2 size;
    std::string smartupdate;
    std::string textureFileName;
};

/// The description of a sprite sheet.
struct SpriteFrame {
    std::vector<Frames> frames;
    Metadata metadata;
};

/// Reads a sprite sheet's XML property list. In each dictionary, reading ends at the first unknown key.
class PlistFileReader {
public:
    /// Throws DataError, and keeps the last result, for a file that is missing, is no XML or holds a bad number.
    void Load(const std::string& plistPath);

    SpriteFrame spriteFrame;
};

} // namespace billiards
