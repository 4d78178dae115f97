#include "engine/packs/PackCheck.h"

#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackAssets.h"
#include "engine/packs/PackManifest.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

using PacksByName = std::map<std::string, PackAssets, std::less<>>;

/// Looks where an open pack would: in its dependencies, nearest first, and then in the built-in resources.
PackAssets::Elsewhere SearchFor(const PackFile& pack, PacksByName& all) {
    std::vector<std::string> order(pack.dependencies.rbegin(), pack.dependencies.rend());
    order.emplace_back(BuiltIn::kPackName);
    return [&all, order](std::string_view name, AssetResolver::Filter accepts) -> std::shared_ptr<Asset> {
        for (const std::string& other : order)
            if (const auto found = all.find(other); found != all.end())
                if (std::shared_ptr<Asset> asset = found->second.FindOwn(name, accepts))
                    return asset;
        return nullptr;
    };
}

} // namespace

std::vector<std::string> CheckPacks(std::vector<PackFile> packs) {
    PacksByName all;
    for (PackFile& pack : packs) {
        const std::string name = pack.name;
        PackAssets::Elsewhere elsewhere = SearchFor(pack, all);
        all.try_emplace(name, std::move(pack), std::move(elsewhere));
    }

    std::vector<std::string> faults;
    for (auto& [name, assets] : all) {
        for (std::size_t entry = 0; entry < assets.File().entries.size(); ++entry) {
            try {
                assets.Load(entry);
            } catch (const DataError& error) {
                faults.emplace_back(error.what());
            } catch (const std::exception& error) {
                faults.push_back(fmt::format("{}: {}", assets.File().entries[entry].source, error.what()));
            }
        }
    }
    // A faulty asset also fails all that name it, with its own text at the end of theirs.
    const std::vector<std::string> found = faults;
    std::erase_if(faults, [&](const std::string& fault) {
        return std::ranges::any_of(found, [&](const std::string& cause) { return fault.ends_with(": " + cause); });
    });
    return faults;
}

std::vector<std::string> CheckPackFolder(const std::string& folder) {
    std::vector<PackFile> packs;
    const auto read = [&](std::string_view name) {
        const std::string path = fmt::format("{}/{}", folder, name);
        packs.push_back(Within(path, [&] { return PackFile::Read(ReadFile(path).value_or(Bytes())); }));
    };
    read(BuiltIn::kPackName);
    for (const auto& item : PackManifest::ReadFrom(fmt::format("{}/{}", folder, PackManifest::kPackName)).packs)
        read(item.name);
    return CheckPacks(std::move(packs));
}

} // namespace engine
