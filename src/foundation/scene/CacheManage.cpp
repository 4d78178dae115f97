#include "foundation/scene/CacheManage.h"

#include "engine/core/Log.h"
#include "engine/core/StackTrace.h"
#include "engine/scene/World.h"

namespace billiards {

CacheManage& CacheManage::GetInstance() {
    static Handle<CacheManage> g_instance;
    if (!g_instance)
        g_instance = World::Current().FindOrCreate("CacheManage")->AddComponent<CacheManage>();
    return *g_instance;
}

std::shared_ptr<void> CacheManage::Find(const std::type_info& category, const std::string& key) const {
    const auto found = m_dicAllCache.find({category, key});
    if (found == m_dicAllCache.end())
        return nullptr;
    Log::Info("CacheManage.GetCache use cache [{}][{}]", Demangle(category.name()), key);
    return found->second;
}

} // namespace billiards
