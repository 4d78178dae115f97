#include "foundation/dispatch/IDispatcher.h"

namespace billiards {

Bytes JoinRecords(const RecordList& objs) {
    Bytes message;
    for (const Bytes& record : objs)
        message.insert(message.end(), record.begin(), record.end());
    return message;
}

} // namespace billiards
