/*
 * Translates between the list of packs and its stored form, a pack with one entry whose data is an
 * object keyed by pack name. Read lets PackFile check and split the bytes, takes the first entry
 * with the wanted name and type, and turns each member into an Item; Write builds the same shape.
 * Names of packs and dependencies must pass StaysInsideFolder on the way in, because they get
 * joined to a folder path later. Write does not repeat those checks.
 */
#include "engine/packs/PackManifest.h"

#include "engine/core/Files.h"
#include "engine/packs/PackFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kManifestType = "manifest";
constexpr std::size_t kHashDigits = 32;

const std::string& CheckedPackName(const std::string& name) {
    if (!StaysInsideFolder(name))
        throw DataError(fmt::format("\"{}\" is no name for a pack", name));
    return name;
}

PackManifest::Item ReadManifestItem(const Data::Member& member) {
    PackManifest::Item item{CheckedPackName(member.key), member.value["hash"].AsText()};
    // Both tests are needed: the length alone would accept 32 other characters, the digits alone a
    // shorter text. Capital A to F are refused.
    if (item.hash.size() != kHashDigits || item.hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw DataError("the hash is not 32 hexadecimal digits");
    for (const Data& dependency : member.value["dependencies"].Items())
        item.dependencies.push_back(CheckedPackName(dependency.AsText()));
    item.installed = member.value["installed"].AsBool();
    return item;
}

} // namespace

PackManifest PackManifest::Read(ByteView manifestPack, std::string_view assetName) {
    // The loop binds to a member of the temporary pack, which keeps the whole pack alive until the
    // loop ends.
    for (const PackEntry& entry : PackFile::Read(manifestPack).entries) {
        if (entry.record.name != assetName || entry.record.type != kManifestType)
            continue;
        PackManifest manifest;
        for (const Data::Member& member : entry.record.data.Members())
            manifest.packs.push_back(Within(member.key, [&] { return ReadManifestItem(member); }));
        return manifest;
    }
    throw DataError(fmt::format("the pack holds no manifest \"{}\"", assetName));
}

PackManifest PackManifest::ReadFrom(const std::string& path, std::string_view assetName) {
    return Within(path, [&] {
        const std::optional<Bytes> file = ReadFile(path);
        if (!file)
            throw DataError("the file cannot be read");
        return Read(*file, assetName);
    });
}

Bytes PackManifest::Write() const {
    Data data = Data::Object();
    for (const Item& item : packs) {
        Data fields;
        fields.Set("hash", item.hash);
        fields.Set("dependencies", Data::Array({item.dependencies.begin(), item.dependencies.end()}));
        fields.Set("installed", item.installed);
        data.Set(item.name, std::move(fields));
    }
    PackFile file{std::string(kPackName)};
    file.entries.push_back({{std::string(kAssetName), std::string(kManifestType), std::move(data)}});
    return file.Write();
}

// The pointer leads into packs, so it is good only until that vector changes.
const PackManifest::Item* PackManifest::Find(std::string_view name) const {
    const auto found = std::ranges::find(packs, name, &Item::name);
    return found != packs.end() ? &*found : nullptr;
}

bool StaysInsideFolder(std::string_view path) {
    // The length is given because the second letter is a null character, where a plain literal
    // would end.
    constexpr std::string_view kForbiddenLetters("\\\0", 2);
    // The added slashes let one search find ".." as a whole component at the start, middle or end:
    // ".." becomes "/../" and is refused, "a..b" becomes "/a..b/" and passes.
    return !path.empty() && path.front() != '/' && path.find_first_of(kForbiddenLetters) == std::string_view::npos &&
           fmt::format("/{}/", path).find("/../") == std::string::npos;
}

} // namespace engine
