/*
 * Decodes the entries of a pack on demand and keeps each result in a slot of the same index.
 * FindOwn goes from a name to entries and through Load to their assets; Resolve adds the search
 * elsewhere. Decoding gets this object as its resolver, so one asset can set off the loading of
 * others.
 */
#include "engine/packs/PackAssets.h"

#include "engine/scene/Registry.h"

namespace engine {

PackAssets::PackAssets(PackFile file, Elsewhere elsewhere)
    : m_file(std::move(file)), m_elsewhere(std::move(elsewhere)), m_slots(m_file.entries.size()) {
    // Where a template shares its name with a sprite or a mesh, it is mostly the latter that is wanted.
    for (const bool templates : {false, true})
        for (std::size_t entry = 0; entry < m_slots.size(); ++entry)
            if (const AssetRecord& record = m_file.entries[entry].record; (record.type == "template") == templates)
                m_entriesByName.emplace(record.name, entry);
}

std::shared_ptr<Asset> PackAssets::Load(std::size_t entry) {
    Slot& slot = m_slots.at(entry);
    if (slot.asset)
        return slot.asset;

    AssetRecord& record = m_file.entries[entry].record;
    slot.decoding = true;
    try {
        slot.asset = Within(m_file.entries[entry].source, [&] { return Registry::Global().Decode(record, *this); });
    } catch (...) {
        // After a failure the slot stays empty and the record keeps its content, so the next call
        // decodes it again.
        slot.decoding = false;
        throw;
    }
    slot.decoding = false;
    record.data = {};
    record.blob = Bytes();
    return slot.asset;
}

std::shared_ptr<Asset> PackAssets::FindOwn(std::string_view name, Filter accepts) {
    for (auto [named, end] = m_entriesByName.equal_range(name); named != end; ++named) {
        // An asset that names itself, however indirectly, finds nothing.
        if (m_slots[named->second].decoding)
            continue;
        // An asset of the wrong class is decoded too before it is passed over, and stays in its
        // slot.
        if (std::shared_ptr<Asset> asset = Load(named->second); accepts(*asset))
            return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> PackAssets::Resolve(std::string_view name, Filter accepts) {
    const std::shared_ptr<Asset> own = FindOwn(name, accepts);
    return own || !m_elsewhere ? own : m_elsewhere(name, accepts);
}

} // namespace engine
