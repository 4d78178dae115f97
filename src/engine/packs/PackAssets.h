#pragma once

#include "engine/packs/PackFile.h"

#include <functional>
#include <map>

namespace engine {

/// The assets of one pack file, each decoded once, when it is first asked for.
class PackAssets final : public AssetResolver {
public:
    /// Finds what the pack names and does not hold.
    using Elsewhere = std::function<std::shared_ptr<Asset>(std::string_view name, Filter accepts)>;

    explicit PackAssets(PackFile file, Elsewhere elsewhere = {});

    /// The entries keep their names and types, and give up their content as they are decoded.
    const PackFile& File() const { return m_file; }

    /// Throws DataError, which begins with the entry's source file, for a bad record.
    std::shared_ptr<Asset> Load(std::size_t entry);
    /// In this pack alone; null when there is none.
    std::shared_ptr<Asset> FindOwn(std::string_view name, Filter accepts);
    std::shared_ptr<Asset> Resolve(std::string_view name, Filter accepts) override;

private:
    struct Slot {
        std::shared_ptr<Asset> asset;
        bool decoding = false;
    };

    PackFile m_file;
    Elsewhere m_elsewhere;
    std::vector<Slot> m_slots;
    std::multimap<std::string, std::size_t, std::less<>> m_entriesByName;
};

} // namespace engine
