#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

/// The component and asset classes that data and the host can name. Each library fills it in its RegisterComponents.
class Registry {
public:
    /// The process's one registry. Adding a name again replaces it.
    static Registry& Global();

    template <class T>
    void Add(std::string name) {
        m_components[std::move(name)] = &ClassOf<T>();
    }
    /// Null when there is none.
    const ComponentClass* FindComponent(std::string_view name) const;

    /// T has `static std::shared_ptr<T> Decode(const AssetRecord&, AssetResolver&)`.
    template <class T>
    void AddAsset(std::string type) {
        m_assets[std::move(type)] = [](const AssetRecord& record, AssetResolver& assets) -> std::shared_ptr<Asset> {
            return T::Decode(record, assets);
        };
    }
    /// Makes the asset and names it; throws DataError, with that name, for a bad record.
    std::shared_ptr<Asset> Decode(const AssetRecord& record, AssetResolver& assets) const;

private:
    std::map<std::string, const ComponentClass*, std::less<>> m_components;
    std::map<std::string, std::shared_ptr<Asset> (*)(const AssetRecord&, AssetResolver&), std::less<>> m_assets;
};

} // namespace engine
