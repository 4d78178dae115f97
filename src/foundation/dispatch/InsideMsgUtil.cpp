#include "foundation/dispatch/InsideMsgUtil.h"

#include "engine/core/Log.h"
#include "foundation/dispatch/BaseHandleMsgDispatcher.h"

#include <map>

namespace billiards {
namespace {

std::map<std::string, std::shared_ptr<IHandleMsgDispatcher>> g_fanOuts;
std::string g_defaultFanOutKey;

} // namespace

void InsideMsgUtil::RegisterHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handleMsgDispatcher) {
    const std::string key = handleMsgDispatcher->GetKey();
    g_fanOuts[key] = std::move(handleMsgDispatcher);
}

void InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handleMsgDispatcher) {
    g_defaultFanOutKey = handleMsgDispatcher->GetKey();
    RegisterHandleMsgDispatcher(std::move(handleMsgDispatcher));
}

void InsideMsgUtil::SendInsideMsg(const std::string& msgKey, const MsgContent& content) {
    SendInsideMsg(msgKey, content, g_defaultFanOutKey);
}

void InsideMsgUtil::SendInsideMsg(const std::string& msgKey, const MsgContent& content,
                                  const std::string& dispatcherKey) {
    const auto found = g_fanOuts.find(dispatcherKey);
    if (found == g_fanOuts.end())
        return Log::Error("InsideMsgUtil key not found，key={}", dispatcherKey);
    // Copy first: a receiver may register another fan-out under this key.
    const auto fanOut = found->second;
    fanOut->HandleInteralMsgDispatcher(msgKey, content);
}

} // namespace billiards
