/*
 * Writes the output folder in stages that depend on each other. Jobs first serialise, hash and
 * write each pack; the manifest is then built from those hashes, and the zips from the packs and
 * the manifest. The manifest already in the folder tells whether the zips are out of date, so the
 * new one is written last: if zipping throws, the old one stays and the next run zips again.
 */
#include "tools/packer/project/Publisher.h"

#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackManifest.h"
#include "tools/packer/project/Cache.h"
#include "tools/packer/project/Jobs.h"

#include <fmt/format.h>
#include <zip.h>

namespace packer {
namespace {

namespace fs = std::filesystem;
using engine::PackManifest;

/// 1980-01-01, the earliest that a zip can state: the same sources must give the same bytes.
constexpr zip_uint16_t kZipDate = 1 << 5 | 1;

/// A pack's file and the description that goes beside it.
struct PublishedPack {
    std::string name;
    Bytes file;
    std::string hash;
    std::string description;

    // The views borrow from this object, which must stay in place and unchanged while they are in
    // use.
    std::vector<std::pair<std::string, ByteView>> Files() const {
        return {{name, file}, {name + std::string(PackManifest::kDescriptionSuffix), engine::AsBytes(description)}};
    }
};

PublishedPack Describe(const engine::PackFile& pack, Bytes file) {
    PublishedPack published{pack.name, std::move(file)};
    // Hashes the member, because the parameter has been moved from.
    published.hash = HashOf(published.file);
    published.description =
        fmt::format("hash: {}\ndependencies: {}\nassets:\n", published.hash, fmt::join(pack.dependencies, " "));
    for (const engine::PackEntry& entry : pack.entries)
        published.description += fmt::format("  {} {}\n", entry.record.type, entry.record.name);
    return published;
}

// Compares the bytes before writing; a missing file counts as changed.
void WriteChanged(const PublishedPack& pack, const fs::path& folder) {
    for (const auto& [name, content] : pack.Files())
        if (const std::optional<Bytes> old = engine::ReadFile(folder / name);
            !old || !std::ranges::equal(*old, content))
            engine::ReplaceFile(folder / name, content);
}

/// Stored, not deflated: most of a pack is images, which are packed already.
bool AddToZip(zip_t* zip, const std::string& name, ByteView content) {
    // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
    // content must live until then.
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    const zip_int64_t added = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        // zip_file_add takes over the source only on success; after a failure it is still ours to
        // free.
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    return zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(zip, index, 0, kZipDate, 0) == 0;
}

void WriteZip(const fs::path& path, std::initializer_list<const PublishedPack*> packs) {
    fs::create_directories(path.parent_path());
    // Truncating drops the entries of an earlier zip, which would otherwise stay beside the new
    // ones.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip)
        throw std::runtime_error("the zip cannot be created");
    bool good = true;
    // After the first failure nothing more is added, so the zip's error still tells of that one.
    for (const PublishedPack* pack : packs)
        for (const auto& [name, content] : pack->Files())
            good = good && AddToZip(zip, name, content);
    if (good && zip_close(zip) == 0)
        return;
    // Copied before the discard, which frees the zip and its error text. A failed zip_close leaves
    // the zip open, so this path serves both failures.
    const std::string reason = zip_strerror(zip);
    zip_discard(zip);
    throw std::runtime_error(reason);
}

// Matches packs to the tree by index, so both must have the same order. The built-in pack is not
// listed.
PublishedPack MakeManifest(const SourceTree& tree, const std::vector<PublishedPack>& packs) {
    PackManifest manifest;
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (const SourcePack& source = tree.Packs()[i]; source.name != engine::BuiltIn::kPackName)
            manifest.packs.push_back({source.name, packs[i].hash, source.dependencies, source.installed});
    Bytes file = manifest.Write();
    // Read back as a pack, so that the manifest gets its name, hash and description the same way
    // as the others.
    const engine::PackFile pack = engine::PackFile::Read(file);
    return Describe(pack, std::move(file));
}

} // namespace

void PublishPacks(const SourceTree& tree, const std::vector<engine::PackFile>& packs, const fs::path& folder) {
    // Sized in advance: each job fills its own element, and none moves while others are at work.
    std::vector<PublishedPack> published(packs.size());
    std::vector<Job> writing;
    for (std::size_t i = 0; i < packs.size(); ++i)
        writing.push_back({packs[i].name, [&, i] {
                               published[i] = Describe(packs[i], packs[i].Write());
                               WriteChanged(published[i], folder);
                           }});
    RunJobs(writing);

    // A client reads the manifest right after unzipping, so every zip carries it and goes stale with it.
    const PublishedPack manifest = MakeManifest(tree, published);
    // A manifest that is not there yet compares unequal, so a first run makes every zip.
    const bool changed = engine::ReadFile(folder / manifest.name) != manifest.file;
    std::vector<Job> zipping;
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (const std::string& zip = tree.Packs()[i].zip; !zip.empty() && (changed || !fs::exists(folder / zip)))
            zipping.push_back({zip, [&, i] { WriteZip(folder / zip, {&published[i], &manifest}); }});
    RunJobs(zipping);
    WriteChanged(manifest, folder);
}

} // namespace packer
