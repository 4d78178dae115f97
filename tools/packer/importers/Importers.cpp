/*
 * Lists which function turns files of which suffix into asset records, and holds the two importers
 * that are too short for files of their own. A row's third part names the code whose changes make
 * cached results stale; rows without it are run anew in every build.
 */
#include "tools/art/Generators.h"
#include "tools/packer/Importer.h"
#include "tools/packer/fonts/FontImporter.h"
#include "tools/packer/importers/SoundImporter.h"
#include "tools/packer/sprites/PictureImporters.h"

namespace packer {
namespace {

void ImportText(const Source& source, std::vector<AssetRecord>& out) {
    out.push_back({source.name, "text", {}, source.bytes});
}

/// A template's root is called after its file, which is the name under which the game finds it.
void ImportTemplate(const Source& source, std::vector<AssetRecord>& out) {
    Data root = source.json;
    // "ui/menu" becomes "menu"; without a slash, npos + 1 is 0 and the whole name stays.
    root.Set("name", source.name.substr(source.name.rfind('/') + 1));
    out.push_back({source.name, "template", std::move(root), {}});
}

} // namespace

// The table is static, so the span stays valid after the return.
std::span<const Importer> Importers() {
    static const Importer kImporters[] = {
        {".json", ImportTemplate},
        {".sounds.json", ImportSounds, {"tools/sound/synth", "tools/packer/importers/SoundImporter.cpp"}},
        {".font.json", ImportFont, {"tools/packer/fonts"}},
        {".txt", ImportText},
        {".xml", ImportText},
        {".svg", ImportSvgSprite, {"tools/packer/sprites"}},
        {".texture.svg", ImportSvgTexture, {"tools/packer/sprites"}},
        {".png", ImportImageSprite},
        {".jpg", ImportImageSprite},
        {".mesh.json", art::ImportMesh},
        {".picture.json", art::ImportPicture, {"tools/art", "src/physics/table/TableMeasures.h"}},
    };
    return kImporters;
}

} // namespace packer
