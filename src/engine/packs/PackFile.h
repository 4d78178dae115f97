#pragma once

#include "engine/scene/Asset.h"

#include <string>
#include <vector>

namespace engine {

struct PackEntry {
    AssetRecord record;
    /// The file that it was built from, for error texts.
    std::string source;
    /// False for what exists only to be named by other assets: atlas pages and the sprites of an atlas.
    bool listed = true;
};

/// What a pack file holds. On disk: a magic text, the body's length and CRC-32, then the body, in which every number
/// is 32 bits little-endian and every text or blob follows its length.
struct PackFile {
    std::string name;
    /// Direct and indirect ones, each after those that it needs.
    std::vector<std::string> dependencies;
    std::vector<PackEntry> entries;

    /// Throws DataError for a file that is cut, damaged or no pack at all.
    static PackFile Read(ByteView file);
    Bytes Write() const;
};

} // namespace engine
