/*
 * Turns JSON settings into asset records by looking up the named generator in a table, calling it
 * and encoding its result. Keys that are meant for this step are taken out of the settings first,
 * because the generators refuse settings they do not know.
 */
#include "tools/art/Generators.h"

#include "tools/art/meshes/Shapes.h"
#include "tools/art/pictures/Balls.h"
#include "tools/art/pictures/Cloth.h"
#include "tools/art/table/FloorPaint.h"
#include "tools/art/table/TableMesh.h"
#include "tools/art/table/TablePaint.h"

#include <map>

namespace art {
namespace {

template <class Result>
using Generators = std::map<std::string_view, Result (*)(const Data& settings)>;

const Generators<MeshData> kMeshGenerators = {
    {"sphere", GenerateSphere},           {"lathe", GenerateLathe},
    {"ground", GenerateGround},           {"table", GenerateTable},
    {"pocketGloom", GeneratePocketGloom},
};

// Pictures and meshes are looked up apart, so "table" can name a generator in both tables.
const Generators<Bitmap> kPictureGenerators = {
    {"ball", GenerateBallPaint},   {"ballShadow", GenerateBallShadow}, {"cloth", GenerateCloth},
    {"table", GenerateTablePaint}, {"floor", GenerateFloorPaint},
};

/// Takes a member out of an object; null when there is none.
Data Extract(Data& object, std::string_view key) {
    // The value has to be read before its member is erased.
    Data value = object.Get(key, {});
    std::erase_if(object.Members(), [&](const Data::Member& member) { return member.key == key; });
    return value;
}

// The settings are taken by value, so removing a key leaves the caller's source as it was.
template <class Result>
Result Generate(const Generators<Result>& generators, Data settings) {
    const std::string name = settings["generator"].AsText();
    const auto found = generators.find(name);
    if (found == generators.end())
        throw DataError("there is no generator \"" + name + "\"");
    // Left in, this key would fail the AllowOnly check at the start of a generator.
    Extract(settings, "generator");
    return found->second(settings);
}

} // namespace

void ImportMesh(const packer::Source& source, std::vector<AssetRecord>& out) {
    out.push_back({source.name, "mesh", {}, Generate(kMeshGenerators, source.json).Encode()});
}

// An example: {"generator": "ball", "mipmaps": true, ...} gives a "texture" record with the field
// mipmaps, while GenerateBallPaint sees neither key. With "sprite" present, its fields are the
// start and the options are set on top.
void ImportPicture(const packer::Source& source, std::vector<AssetRecord>& out) {
    Data settings = source.json;
    const Data sprite = Extract(settings, "sprite");
    Data fields = sprite.IsNull() ? Data::Object() : sprite;
    for (const std::string_view option : {"mipmaps", "repeat"})
        if (const Data value = Extract(settings, option); !value.IsNull())
            fields.Set(option, value);
    out.push_back({source.name, sprite.IsNull() ? "texture" : "sprite", std::move(fields),
                   Generate(kPictureGenerators, settings).EncodePng()});
}

} // namespace art
