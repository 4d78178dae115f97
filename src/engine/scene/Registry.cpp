/*
 * Turns names found in data into component classes and assets, through tables shared by the whole
 * process. An unknown component name gives null for the caller to judge, while an unknown asset
 * type throws.
 */
#include "engine/scene/Registry.h"

namespace engine {

Registry& Registry::Global() {
    // Built on the first call, so it is ready however early a class is added.
    static Registry registry;
    return registry;
}

const ComponentClass* Registry::FindComponent(std::string_view name) const {
    const auto found = m_components.find(name);
    return found != m_components.end() ? found->second : nullptr;
}

std::shared_ptr<Asset> Registry::Decode(const AssetRecord& record, AssetResolver& assets) const {
    return Within(record.name, [&] {
        const auto decoder = m_assets.find(record.type);
        if (decoder == m_assets.end())
            throw DataError("there is no asset type \"" + record.type + "\"");
        std::shared_ptr<Asset> asset = decoder->second(record, assets);
        asset->SetName(record.name);
        return asset;
    });
}

} // namespace engine
