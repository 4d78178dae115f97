/*
 * Builds the packs from the source tree in steps, each of which must succeed before the next
 * begins. ExpandAll turns files into sources and ImportAll turns sources into records, both in
 * parallel; BuildPacks then sorts the records into packs on one thread. After that come the search
 * for name clashes, the sprite pages and the check of the finished packs. An Import carries one
 * file through the parallel steps, and each job writes to a place of its own.
 */
#include "tools/packer/project/PackBuilder.h"

#include "engine/packs/PackCheck.h"
#include "engine/packs/SceneAsset.h"
#include "tools/packer/project/Jobs.h"
#include "tools/packer/project/PackScope.h"
#include "tools/packer/sprites/SpritePages.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

namespace packer {
namespace {

using engine::PackEntry;
using engine::PackFile;

/// One source file on its way into a pack.
struct Import {
    std::size_t pack = 0;
    // Points into the SourceTree, which must outlive the import.
    const SourceFile* file = nullptr;
    std::vector<Source> sources;
    /// What each of the sources gave.
    std::vector<std::vector<AssetRecord>> records;
};

std::vector<AssetRecord> RunImporter(std::string_view suffix, const Source& source, Cache& cache) {
    const std::span<const Importer> importers = Importers();
    const auto importer = std::ranges::find(importers, suffix, &Importer::suffix);
    if (importer == importers.end()) {
        if (!suffix.ends_with(".json"))
            throw DataError(fmt::format("no importer takes files that end in \"{}\"", suffix));
        // A JSON file without an importer is passed on as it is, with its type taken from the
        // suffix: ".ball.json" gives "ball".
        return {{source.name, std::string(suffix.substr(1, suffix.rfind('.') - 1)), source.json}};
    }

    const auto run = [&] {
        std::vector<AssetRecord> records;
        importer->import(source, records);
        return records;
    };
    if (importer->code.empty())
        return run();
    // The suffix belongs in the key because two importers can name the same code, as those for
    // ".svg" and ".texture.svg" do. The name belongs there because the stored records contain it.
    Digest key = cache.KeyForCode(importer->code);
    return cache.Get(key.Add(suffix).Add(source.name).Add(source.json.ToJson()).Add(source.bytes), run);
}

std::deque<Import> ExpandAll(const SourceTree& tree) {
    // Jobs hold references to these elements while more are appended. A deque leaves its elements
    // in place when it grows at the end; a vector would move them.
    std::deque<PackScope> scopes;
    std::deque<Import> imports;
    std::vector<Job> jobs;
    for (std::size_t pack = 0; pack < tree.Packs().size(); ++pack) {
        const PackScope& scope = scopes.emplace_back(tree, tree.Packs()[pack]);
        for (const SourceFile& file : tree.Packs()[pack].files) {
            if (PackScope::IsIngredient(file))
                continue;
            Import& import = imports.emplace_back(Import{pack, &file});
            jobs.push_back({file.place, [&] { import.sources = scope.Expand(file); }});
        }
    }
    // Must finish before the scopes go, as the jobs use them. The imports stand in the order of
    // packs and files, whichever job ends first.
    RunJobs(jobs);
    return imports;
}

// The record lists get their full size before any job runs, so that each job can fill its own
// element without a lock.
void ImportAll(std::deque<Import>& imports, Cache& cache) {
    std::vector<Job> jobs;
    for (Import& import : imports) {
        import.records.resize(import.sources.size());
        for (std::size_t i = 0; i < import.sources.size(); ++i) {
            // Faults name the member only when the file stands for several.
            const std::string member = import.sources.size() > 1 ? ": " + import.sources[i].name : "";
            jobs.push_back({import.file->place + member, [&, i] {
                                import.records[i] = RunImporter(import.file->suffix, import.sources[i], cache);
                            }});
        }
    }
    RunJobs(jobs);
}

// Adds the sprite's name to the atlas entry, which is made when its first sprite arrives and so
// stands before it in the pack. The source of an atlas is the folder: "art/ball.svg" gives "art".
void AddToAtlas(PackFile& pack, const SourceFile& file, const std::string& sprite) {
    auto atlas = std::ranges::find_if(pack.entries, [&](const PackEntry& entry) {
        return entry.record.type == "atlas" && entry.record.name == file.atlas;
    });
    if (atlas == pack.entries.end()) {
        const std::string folder = file.place.substr(0, file.place.rfind('/'));
        // Inserting may move the entries, so the iterator must be taken from the result.
        atlas = pack.entries.insert(atlas, {{file.atlas, "atlas", Data().Set("sprites", Data::Array())}, folder});
    }
    atlas->record.data.Find("sprites")->Items().emplace_back(sprite);
}

void AddRecord(PackFile& pack, const SourceFile& file, AssetRecord record) {
    const bool inAtlas = !file.atlas.empty() && record.type == "sprite";
    // Has to come before the push_back, which moves the record and its name away.
    if (inAtlas)
        AddToAtlas(pack, file, record.name);
    pack.entries.push_back({std::move(record), file.place, !inAtlas});
}

/// The game registers listed assets by name alone; other assets tell them apart by class too.
void FindNameClashes(const PackFile& pack, std::vector<std::string>& faults) {
    // A multimap, because one name may rightly occur several times: a sprite in an atlas is
    // unlisted and can share its name with a listed sound. The keys are views into the pack's
    // entries.
    std::multimap<std::string_view, const PackEntry*> seen;
    for (const PackEntry& entry : pack.entries) {
        for (auto [other, end] = seen.equal_range(entry.record.name); other != end; ++other)
            if (other->second->record.type == entry.record.type || (other->second->listed && entry.listed))
                faults.push_back(fmt::format("{}: the name \"{}\" is taken by {}", entry.source, entry.record.name,
                                             other->second->source));
        seen.emplace(entry.record.name, &entry);
    }
}

void RemoveComponents(Data& node, const std::vector<std::string>& classes) {
    if (!node.IsObject())
        return;
    // Erasing can shift the remaining members, so "children" is looked up afterwards.
    std::erase_if(node.Members(), [&](const Data::Member& member) { return std::ranges::count(classes, member.key); });
    if (Data* children = node.Find("children"); children && children->IsArray())
        for (Data& child : children->Items())
            RemoveComponents(child, classes);
}

/// The game's own components are left to the check that is linked with the game.
std::vector<PackFile> WithoutGameComponents(std::vector<PackFile> packs, const SourceTree& tree) {
    // Relies on the packs standing in the same order as tree.Packs(). They are taken by value, so
    // the components vanish from a copy and stay in the packs that BuildPacks returns.
    for (std::size_t pack = 0; pack < packs.size(); ++pack)
        for (const SourcePack* visible : tree.VisibleFrom(tree.Packs()[pack]))
            for (PackEntry& entry : packs[pack].entries)
                if (entry.record.type == "template" || entry.record.type == engine::SceneAsset::kType)
                    RemoveComponents(entry.record.data, visible->gameClasses);
    return packs;
}

} // namespace

std::vector<PackFile> BuildPacks(const SourceTree& tree, Cache& cache) {
    std::deque<Import> imports = ExpandAll(tree);
    ImportAll(imports, cache);

    std::vector<PackFile> packs;
    for (const SourcePack& source : tree.Packs())
        packs.push_back({source.name, source.dependencies});
    // Going through the imports in order on one thread keeps the order of entries the same from
    // build to build.
    for (Import& import : imports)
        for (std::vector<AssetRecord>& records : import.records)
            for (AssetRecord& record : records)
                AddRecord(packs[import.pack], *import.file, std::move(record));

    std::vector<std::string> clashes;
    std::vector<Job> paging;
    for (PackFile& pack : packs) {
        FindNameClashes(pack, clashes);
        // The job refers to an element of the vector, which must not grow until RunJobs is done.
        paging.push_back({pack.name, [&] { PlaceSpritesOnPages(pack, cache); }});
    }
    // All packs are searched before this throws, so one build reports the clashes of every pack.
    FailOn(clashes);
    RunJobs(paging);
    FailOn(engine::CheckPacks(WithoutGameComponents(packs, tree)));
    return packs;
}

} // namespace packer
