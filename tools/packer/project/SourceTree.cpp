/*
 * Loads the asset folder into memory, one SourcePack for each subfolder. Names, suffixes and
 * atlases come from the paths, JSON is parsed at once, and a pack's settings file fills its fields
 * instead of joining its files. Data errors are gathered over all packs and reported together.
 * Only then are the dependency lists completed, which VisibleFrom relies on for its order.
 */
#include "tools/packer/project/SourceTree.h"

#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackManifest.h"
#include "tools/packer/project/Jobs.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsFile = "pack.json";
constexpr std::string_view kAtlasFolderSuffix = ".atlas";

// Hidden files, editor backups and Markdown notes. What is ignored does not enter Inputs() either.
bool IsIgnored(const fs::path& path) {
    const std::string name = path.filename();
    return name.starts_with('.') || name.ends_with('~') || name.ends_with(".md");
}

std::vector<std::string> TextList(const Data& settings, std::string_view key) {
    std::vector<std::string> texts;
    if (const Data* list = settings.Find(key))
        for (const Data& item : list->Items())
            texts.push_back(item.AsText());
    return texts;
}

void ReadSettings(SourcePack& pack, const Data& settings) {
    settings.AllowOnly({"dependencies", "zip", "installed", "gameClasses"});
    pack.dependencies = TextList(settings, "dependencies");
    pack.gameClasses = TextList(settings, "gameClasses");
    pack.installed = settings.Get("installed", true).AsBool();
    pack.zip = settings.Get("zip", "").AsText();
    if (!pack.zip.empty() && !engine::StaysInsideFolder(pack.zip))
        throw DataError("the zip would lie outside the output folder");
}

// With namedByPath, "ui/icons.atlas/Arrow.svg" gives the name "ui/icons/Arrow", the atlas
// "ui/icons" and the suffix ".svg"; without it, the name "Arrow" and the atlas "icons".
SourceFile NameSource(const fs::path& relative, bool namedByPath) {
    SourceFile file;
    std::string prefix;
    for (const fs::path& folder : relative.parent_path()) {
        const bool isAtlas = folder.extension() == kAtlasFolderSuffix;
        if (isAtlas)
            file.atlas = prefix + folder.stem().string();
        if (namedByPath)
            prefix += (isAtlas ? folder.stem() : folder).string() + "/";
    }
    const std::string fileName = relative.filename();
    // A file without a dot keeps its whole name and gets an empty suffix.
    const std::size_t dot = std::min(fileName.find('.'), fileName.size());
    file.name = prefix + fileName.substr(0, dot);
    file.suffix = fileName.substr(dot);
    return file;
}

void ReadSource(SourcePack& pack, const fs::path& packFolder, const fs::path& path, std::string place) {
    const fs::path relative = path.lexically_relative(packFolder);
    SourceFile file = NameSource(relative, pack.name == engine::BuiltIn::kPackName);
    file.place = std::move(place);
    std::optional<Bytes> bytes = engine::ReadFile(path);
    if (!bytes)
        throw DataError("the file cannot be read");
    // Only one of the two is filled: a JSON file keeps no bytes, and any other file no JSON.
    if (file.suffix.ends_with(".json"))
        file.json = Data::Parse(engine::AsText(*bytes));
    else
        file.bytes = std::move(*bytes);

    // Compares the path within the pack, so a pack.json in a deeper folder is an ordinary source.
    if (relative == kSettingsFile)
        ReadSettings(pack, file.json);
    else
        pack.files.push_back(std::move(file));
}

} // namespace

SourceTree::SourceTree(const fs::path& folder) : m_inputs{folder} {
    std::vector<std::string> faults;
    // The set sorts the paths, since a directory iterator promises no order and the order of packs
    // and files must not vary.
    for (const fs::path& packFolder : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (!fs::is_directory(packFolder) || IsIgnored(packFolder))
            continue;
        SourcePack& pack = m_packs.emplace_back(SourcePack{packFolder.filename()});
        m_inputs.push_back(packFolder);
        for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(packFolder), {})) {
            if (IsIgnored(path))
                continue;
            m_inputs.push_back(path);
            const std::string place = path.lexically_relative(folder.parent_path());
            // Caught for each file, so that one bad file does not hide the faults of the next.
            try {
                if (!fs::is_directory(path))
                    ReadSource(pack, packFolder, path, place);
            } catch (const DataError& error) {
                faults.push_back(fmt::format("{}: {}", place, error.what()));
            }
        }
    }
    FailOn(faults);

    // Replaces each direct list with the full one. Later packs may walk lists that are already
    // full; the order still holds, because repeats are dropped.
    for (SourcePack& pack : m_packs) {
        std::vector<std::string> all;
        CollectDependencies(pack, {}, all);
        pack.dependencies = std::move(all);
    }
}

// The pack must be the tree's own element, as the built-in one is recognised by its address. The
// pointers last as long as the tree.
std::vector<const SourcePack*> SourceTree::VisibleFrom(const SourcePack& pack) const {
    std::vector<const SourcePack*> visible{&pack};
    // Dependencies stand before their users, so backwards is nearest first: [base, ui] is seen as
    // ui, then base.
    for (auto name = pack.dependencies.rbegin(); name != pack.dependencies.rend(); ++name)
        visible.push_back(FindPack(*name));
    if (const SourcePack* builtIn = FindPack(engine::BuiltIn::kPackName); builtIn && builtIn != &pack)
        visible.push_back(builtIn);
    return visible;
}

const SourcePack* SourceTree::FindPack(std::string_view name) const {
    const auto found = std::ranges::find(m_packs, name, &SourcePack::name);
    return found != m_packs.end() ? &*found : nullptr;
}

// Goes depth first and adds a pack after its own dependencies: if a needs b and c, which both need
// d, the result is d, b, c. The trail is a copy for each branch, so meeting d twice is no circle.
void SourceTree::CollectDependencies(const SourcePack& pack, std::vector<std::string> trail,
                                     std::vector<std::string>& found) const {
    trail.push_back(pack.name);
    for (const std::string& name : pack.dependencies) {
        // The built-in pack is refused as a dependency; VisibleFrom adds it for every pack.
        const SourcePack* dependency = name == engine::BuiltIn::kPackName ? nullptr : FindPack(name);
        if (!dependency || std::ranges::count(trail, name) != 0)
            FailOn({fmt::format("{}/{}: the dependency \"{}\" {}", pack.name, kSettingsFile, name,
                                dependency ? "leads back to this pack" : "is not a pack")});
        CollectDependencies(*dependency, trail, found);
        if (std::ranges::count(found, name) == 0)
            found.push_back(name);
    }
}

} // namespace packer
