/*
 * Checks packs by loading every entry and collecting the errors instead of stopping at the first,
 * then removes those that merely repeat another's cause.
 */
#include "engine/packs/PackCheck.h"

#include "engine/packs/PackSet.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

std::vector<std::string> CheckPacks(std::vector<PackFile> packs) {
    PackSet all(std::move(packs));
    std::vector<std::string> faults;
    for (auto& [name, assets] : all.Packs()) {
        for (std::size_t entry = 0; entry < assets.File().entries.size(); ++entry) {
            try {
                assets.Load(entry);
            } catch (const DataError& error) {
                faults.emplace_back(error.what());
            } catch (const std::exception& error) {
                // Errors of other kinds do not name their source, so it is put in front.
                faults.push_back(fmt::format("{}: {}", assets.File().entries[entry].source, error.what()));
            }
        }
    }
    // A faulty asset also fails all that name it, with its own text at the end of theirs.
    const std::vector<std::string> found = faults;
    // With "b.png: bad size" found, "a.xml: b.png: bad size" is dropped. The leading colon keeps a
    // fault from matching itself.
    std::erase_if(faults, [&](const std::string& fault) {
        return std::ranges::any_of(found, [&](const std::string& cause) { return fault.ends_with(": " + cause); });
    });
    return faults;
}

std::vector<std::string> CheckPackFolder(const std::string& folder) {
    return CheckPacks(PackSet::ReadFolder(folder));
}

} // namespace engine
