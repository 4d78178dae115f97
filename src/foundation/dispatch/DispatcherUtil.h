#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/IDispatcher.h"

namespace billiards {

/// The transports by key. For a key without one, every operation does nothing and sends give 0. Main thread only.
struct DispatcherUtil {
    /// Replaces, without closing it, whatever has that key.
    static void RegisterDispatcher(const std::string& strKey, Handle<IDispatcher> dispatcher);
    /// Also notes the key as the default; nothing reads it.
    static void RegisterDefaultDispatcher(const std::string& strKey, Handle<IDispatcher> dispatcher);
    static Handle<IDispatcher> GetDispatcher(const std::string& strKey);

    /// The message is a record, the Bytes of a whole message or a RecordList.
    template <class Message>
    static int SendMsg(int msgType, const Message& message, const std::string& strDispatcherKey) {
        const Handle<IDispatcher> dispatcher = GetDispatcher(strDispatcherKey);
        return dispatcher ? dispatcher->SendMsg(message, msgType) : 0;
    }

    static void LockMsg(const std::string& strKey);
    static void UnLockMsg(const std::string& strKey);
    /// Closes every transport and forgets them all.
    static void DestoryAllDispatcher();
};

} // namespace billiards
