#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <map>
#include <string>
#include <typeindex>

namespace billiards {

/// Keeps objects, textures mostly, by their type and a name until the scene ends.
class CacheManage final : public Component {
public:
    /// Each scene gets a new, empty one at its first use.
    static CacheManage& GetInstance();

    /// An empty key is ignored.
    template <class T>
    void AddCache(const std::string& strKey, std::shared_ptr<T> obj) {
        if (!strKey.empty())
            m_dicAllCache[{typeid(T), strKey}] = std::move(obj);
    }

    /// Null unless something was added under that key with that very T.
    template <class T>
    std::shared_ptr<T> GetCache(const std::string& strKey) const {
        return std::static_pointer_cast<T>(Find(typeid(T), strKey));
    }

private:
    std::shared_ptr<void> Find(const std::type_info& category, const std::string& key) const;

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_dicAllCache;
};

} // namespace billiards
