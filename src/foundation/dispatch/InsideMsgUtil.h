#pragma once

#include "foundation/dispatch/MsgContent.h"

#include <memory>

namespace billiards {

class IHandleMsgDispatcher;

/// The in-process bus. Delivery is synchronous and re-entrant, and what a receiver throws reaches the sender.
/// Main thread only.
struct InsideMsgUtil {
    /// Replaces whatever is registered under the same key; nothing else ever removes a registration.
    static void RegisterHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handleMsgDispatcher);
    static void RegisterDefaultHandleMsgDispatcher(std::shared_ptr<IHandleMsgDispatcher> handleMsgDispatcher);

    /// To the receivers of the default dispatch.
    static void SendInsideMsg(const std::string& msgKey, const MsgContent& content = {});
    /// An unknown dispatch is logged as an error.
    static void SendInsideMsg(const std::string& msgKey, const MsgContent& content, const std::string& dispatcherKey);
};

} // namespace billiards
