/*
 * Opens resource packs, keeps them by name in the current world, and finds assets across them.
 * PackOpening reads the file slice by slice and hands the bytes to OpenFromMemory, which registers
 * the pack and then offers its scenes to the world; Open runs the same steps without a pause. A
 * name that a pack lacks is sought in its open dependencies and then among the built-in resources.
 * Closing drops the decoded assets and the registration, after which lookups in the pack give
 * null.
 */
#include "engine/packs/Pack.h"

#include "engine/core/Log.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackAssets.h"
#include "engine/packs/SceneAsset.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

// This is 4,194,304 bytes, so a pack of 10 MiB is read in three slices of 4, 4 and 2 MiB.
constexpr std::size_t kOpeningSliceBytes = 4 << 20;

struct OpenPacks : Service {
    std::map<std::string, std::shared_ptr<Pack>, std::less<>> byName;
};

auto& OpenPacksByName() {
    return World::Current().Get<OpenPacks>().byName;
}

} // namespace

std::shared_ptr<Pack> Pack::Open(const std::string& path, std::size_t offset) {
    PackOpening opening(path, offset);
    while (!opening.Advance()) {
    }
    if (!opening.GetPack())
        throw DataError(opening.Error());
    return opening.GetPack();
}

std::shared_ptr<Pack> Pack::OpenFromMemory(ByteView file) {
    const auto pack = std::make_shared<Pack>(Key(), PackFile::Read(file));
    // The name is claimed before the scenes are added, so a pack that is refused leaves none in
    // the world.
    if (!OpenPacksByName().emplace(pack->Name(), pack).second)
        throw DataError(fmt::format("the pack \"{}\" is already open", pack->Name()));
    pack->AddScenes();
    return pack;
}

bool Pack::IsOpen(std::string_view name) {
    return OpenPacksByName().contains(name);
}

void Pack::CloseAll() {
    if (!World::Exists())
        return;
    // The map is emptied before the assets go, so none of these packs counts as open any more.
    // Those who still hold one find it closed.
    for (const auto& [name, pack] : std::exchange(OpenPacksByName(), {}))
        pack->m_assets.reset();
}

Pack::Pack(Key, PackFile file) : m_name(file.name) {
    m_assets = std::make_unique<PackAssets>(std::move(file), std::bind_front(&Pack::FindElsewhere, this));
}

// Defined here because PackAssets is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
Pack::~Pack() = default;

std::vector<std::string> Pack::AssetNames() const {
    std::vector<std::string> names;
    if (m_assets)
        for (const PackEntry& entry : m_assets->File().entries)
            if (entry.listed)
                names.push_back(entry.record.name);
    return names;
}

std::shared_ptr<Asset> Pack::Load(std::string_view name) {
    for (std::size_t index = 0; m_assets && index < m_assets->File().entries.size(); ++index)
        if (const PackEntry& entry = m_assets->File().entries[index]; entry.listed && entry.record.name == name)
            return m_assets->Load(index);
    return nullptr;
}

void Pack::Close() {
    if (!m_assets)
        return;
    m_assets.reset();
    // Last, and by a copy of the name: the world may be the only owner of this object.
    if (World::Exists())
        OpenPacksByName().erase(std::string(m_name));
}

// Unlike Load by name alone, this also reaches entries that are not listed.
std::shared_ptr<Asset> Pack::Find(std::string_view name, AssetResolver::Filter accepts) {
    return m_assets ? m_assets->FindOwn(name, accepts) : nullptr;
}

// The dependency named last is asked first, and those that are not open are skipped. Each is
// searched for its own assets alone, so its dependencies are not followed. Called through
// m_assets, which must therefore exist.
std::shared_ptr<Asset> Pack::FindElsewhere(std::string_view name, AssetResolver::Filter accepts) const {
    const std::vector<std::string>& dependencies = m_assets->File().dependencies;
    for (auto nearest = dependencies.rbegin(); nearest != dependencies.rend(); ++nearest)
        if (const auto open = OpenPacksByName().find(*nearest); open != OpenPacksByName().end())
            if (std::shared_ptr<Asset> asset = open->second->Find(name, accepts))
                return asset;
    return BuiltIn::Resolver().Resolve(name, accepts);
}

void Pack::AddScenes() {
    for (const PackEntry& entry : m_assets->File().entries) {
        if (entry.record.type != SceneAsset::kType)
            continue;
        // Each scene is decoded at once. One with a bad record is logged, and the others are still
        // added.
        try {
            World::Current().AddScene(entry.record.name, Load<SceneAsset>(entry.record.name)->Builder());
        } catch (const DataError& error) {
            Log::Error("A scene cannot be loaded: {}", error.what());
        }
    }
}

PackOpening::PackOpening(std::string path, std::size_t offset)
    : m_path(std::move(path)), m_file(std::fopen(m_path.c_str(), "rbe"), std::fclose) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(m_path, error);
    if (error || !m_file || std::fseek(m_file.get(), static_cast<long>(offset), SEEK_SET) != 0) {
        m_error = m_path + ": the file cannot be read";
        return;
    }
    // The pack runs from the offset to the end of the file: 100 bytes with an offset of 30 leave
    // 70, and an offset of 120 leaves 0.
    m_size = size - std::min(size, offset);
    m_bytes.reserve(m_size);
}

bool PackOpening::Advance() {
    if (IsDone())
        return true;
    try {
        Within(m_path, [this] { ReadSlice(); });
    } catch (const DataError& error) {
        m_error = error.what();
    }
    return IsDone();
}

void PackOpening::ReadSlice() {
    const std::size_t start = m_bytes.size();
    const std::size_t slice = std::min(m_size - start, kOpeningSliceBytes);
    m_bytes.resize(start + slice);
    if (slice > 0 && std::fread(m_bytes.data() + start, 1, slice, m_file.get()) != slice)
        throw DataError("the file cannot be read to its end");
    // The last slice also parses the pack and adds its scenes within the same call. The buffer is
    // given up here, whether or not that succeeds.
    if (m_bytes.size() == m_size)
        m_pack = Pack::OpenFromMemory(std::exchange(m_bytes, {}));
}

float PackOpening::Progress() const {
    // Done is asked first, as the buffer is empty by then. The divisor is at least 1 for a file
    // without bytes.
    return IsDone() ? 1 : static_cast<float>(m_bytes.size()) / static_cast<float>(std::max<std::size_t>(m_size, 1));
}

} // namespace engine
