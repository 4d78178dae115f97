#pragma once

#include "engine/scene/Asset.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

using engine::AssetRecord;
using engine::Bytes;
using engine::ByteView;
using engine::Data;
using engine::DataError;

/// One asset's source, with variables and includes already expanded.
struct Source {
    std::string name;
    /// The content of a JSON file; the settings of an SVG file.
    Data json;
    /// The content of any file but a JSON one.
    Bytes bytes;
};

/// Makes assets of one kind of source file. It runs on any thread and throws DataError; the packer adds the file.
struct Importer {
    /// How its files' names end, such as ".mesh.json".
    std::string_view suffix;
    void (*import)(const Source& source, std::vector<AssetRecord>& out);
    /// For a slow importer, the files and folders of its own code, from the project's root. Its results are then
    /// cached until the source or that code changes, so it must read nothing else.
    std::vector<std::string_view> code = {};
};

/// Every importer. A JSON file of an asset type that has none is packed as it is.
std::span<const Importer> Importers();

} // namespace packer
