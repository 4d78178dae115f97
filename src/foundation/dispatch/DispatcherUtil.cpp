#include "foundation/dispatch/DispatcherUtil.h"

#include <map>

namespace billiards {
namespace {

std::map<std::string, Handle<IDispatcher>> g_transports;
std::string g_defaultTransportKey;

} // namespace

void DispatcherUtil::RegisterDispatcher(const std::string& strKey, Handle<IDispatcher> dispatcher) {
    g_transports[strKey] = std::move(dispatcher);
}

void DispatcherUtil::RegisterDefaultDispatcher(const std::string& strKey, Handle<IDispatcher> dispatcher) {
    g_defaultTransportKey = strKey;
    RegisterDispatcher(strKey, std::move(dispatcher));
}

Handle<IDispatcher> DispatcherUtil::GetDispatcher(const std::string& strKey) {
    const auto found = g_transports.find(strKey);
    return found == g_transports.end() ? nullptr : found->second;
}

void DispatcherUtil::LockMsg(const std::string& strKey) {
    if (const auto dispatcher = GetDispatcher(strKey))
        dispatcher->LockMsg();
}

void DispatcherUtil::UnLockMsg(const std::string& strKey) {
    if (const auto dispatcher = GetDispatcher(strKey))
        dispatcher->UnlockMsg();
}

void DispatcherUtil::DestoryAllDispatcher() {
    for (const auto& [key, dispatcher] : g_transports) {
        if (dispatcher)
            dispatcher->Close();
    }
    g_transports.clear();
}

} // namespace billiards
