/*
 * Holds many packs together and resolves asset names across them. ReadFolder reads the built-in
 * pack and then those that the manifest names; the constructor gives each pack a resolver for
 * names that lead outside it. Find asks the one pack named before a colon, or else goes through
 * the packs in the order of their names until one has an asset that the filter accepts. The
 * resolvers hold the address of this set, so it must stay in place while they are in use.
 */
#include "engine/packs/PackSet.h"

#include "engine/core/Files.h"
#include "engine/packs/PackManifest.h"
#include "engine/packs/SceneAsset.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace engine {

std::vector<PackFile> PackSet::ReadFolder(const std::string& folder) {
    std::vector<PackFile> packs;
    const auto read = [&](std::string_view name) {
        const std::string path = fmt::format("{}/{}", folder, name);
        // An unreadable file is treated as an empty one, which PackFile::Read refuses, so a lost
        // pack is an error and is not skipped.
        packs.push_back(Within(path, [&] { return PackFile::Read(ReadFile(path).value_or(Bytes())); }));
    };
    read(BuiltIn::kPackName);
    for (const auto& item : PackManifest::ReadFrom(fmt::format("{}/{}", folder, PackManifest::kPackName)).packs)
        read(item.name);
    return packs;
}

PackSet::PackSet(std::vector<PackFile> packs) {
    // Dependencies listed as a, b are searched as b, a, then the built-in pack.
    for (PackFile& pack : packs) {
        // Where an open pack would look: in its dependencies, nearest first, and then in the built-in resources.
        std::vector<std::string> order(pack.dependencies.rbegin(), pack.dependencies.rend());
        order.emplace_back(BuiltIn::kPackName);
        const std::string name = pack.name;
        // If two packs share a name, the first one stays and the later one is ignored.
        m_packs.try_emplace(name, std::move(pack), std::bind_front(&PackSet::FindIn, this, std::move(order)));
    }
}

bool PackSet::OfferScene(const std::string& name) {
    std::shared_ptr<SceneAsset> scene = Load<SceneAsset>(name);
    // "Main" also finds "Scenes/Main", but the world still gets the scene under the name that was
    // asked for.
    if (!scene)
        scene = Load<SceneAsset>("Scenes/" + name);
    if (scene)
        World::Current().AddScene(name, scene->Builder());
    return scene != nullptr;
}

std::shared_ptr<Asset> PackSet::Find(std::string_view name, AssetResolver::Filter accepts) {
    // Only the first colon divides: "ui:a:b" looks for "a:b" in the pack "ui". An unknown pack
    // gives null.
    if (const std::size_t colon = name.find(':'); colon != std::string_view::npos)
        return FindIn(std::array{std::string(name.substr(0, colon))}, name.substr(colon + 1), accepts);
    for (auto& [packName, assets] : m_packs)
        if (std::shared_ptr<Asset> asset = assets.FindOwn(name, accepts))
            return asset;
    return nullptr;
}

std::shared_ptr<Asset> PackSet::FindIn(std::span<const std::string> packs, std::string_view name,
                                       AssetResolver::Filter accepts) {
    for (const std::string& pack : packs)
        if (const auto found = m_packs.find(pack); found != m_packs.end())
            if (std::shared_ptr<Asset> asset = found->second.FindOwn(name, accepts))
                return asset;
    return nullptr;
}

} // namespace engine
