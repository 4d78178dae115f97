#pragma once

#include "tools/packer/Importer.h"

// Art that is computed. A generator is a function from settings to a mesh or a bitmap, and a row in Generators.cpp.
namespace art {

/// X.mesh.json: {"generator": NAME, ...its settings}.
void ImportMesh(const packer::Source& source, std::vector<engine::AssetRecord>& out);

/// X.picture.json: {"generator": NAME, ...its settings} makes a texture, which may ask for "mipmaps" and "repeat".
/// With "sprite": {fields of a sprite record} it makes a sprite instead.
void ImportPicture(const packer::Source& source, std::vector<engine::AssetRecord>& out);

} // namespace art
