#pragma once

#include "engine/packs/BuiltIn.h"
#include "engine/packs/PackAssets.h"

namespace engine {

/// All packs at once, apart from those that the game opens: for tools, tests and checks. Names resolve as in the game.
class PackSet {
public:
    /// Every pack that the packer has written to a folder. Throws DataError when one cannot be read.
    static std::vector<PackFile> ReadFolder(const std::string& folder = BuiltIn::PackFolder());

    explicit PackSet(std::vector<PackFile> packs = ReadFolder());
    PackSet(const PackSet&) = delete;
    PackSet& operator=(const PackSet&) = delete;

    /// The asset of that name in any pack, or with "PACK:NAME" in that one; null when there is none. It outlives the
    /// set. Throws DataError for a bad record.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Find(name, [](const Asset& a) { return !!dynamic_cast<const T*>(&a); }));
    }
    /// Lets the world load a scene by name, as opening its pack would. False when no pack has it.
    bool OfferScene(const std::string& name);

    std::map<std::string, PackAssets, std::less<>>& Packs() { return m_packs; }

private:
    std::shared_ptr<Asset> Find(std::string_view name, AssetResolver::Filter accepts);
    std::shared_ptr<Asset> FindIn(std::span<const std::string> packs, std::string_view name,
                                  AssetResolver::Filter accepts);

    std::map<std::string, PackAssets, std::less<>> m_packs;
};

} // namespace engine
