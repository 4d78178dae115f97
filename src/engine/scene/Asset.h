#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Data.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

/// Loaded content. It is shared by std::shared_ptr, so whatever shows or plays an asset keeps it alive.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

/// An asset as a pack stores it.
struct AssetRecord {
    std::string name;
    /// The name under which its class is registered.
    std::string type;
    Data data;
    Bytes blob;
};

/// Finds the assets that other assets and scene data name.
class AssetResolver {
public:
    /// Tells whether an asset is of the wanted class; assets of different classes may share a name.
    using Filter = bool (*)(const Asset&);

    virtual ~AssetResolver() = default;

    /// Null when there is none.
    virtual std::shared_ptr<Asset> Resolve(std::string_view name, Filter accepts) = 0;

    /// Throws DataError when there is none.
    template <class T>
    std::shared_ptr<T> Require(std::string_view name) {
        const auto asset = Resolve(name, [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; });
        if (!asset)
            ThrowMissing(name, typeid(T));
        return std::static_pointer_cast<T>(asset);
    }

private:
    [[noreturn]] static void ThrowMissing(std::string_view name, const std::type_info& type);
};

} // namespace engine
