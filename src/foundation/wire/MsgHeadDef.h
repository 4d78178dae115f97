#pragma once

#include "foundation/wire/Record.h"

namespace billiards {

inline constexpr std::uint8_t kProtocolVersion = 3;

/// The start of every game-server message. Senders leave it empty: the transport fills in version and type.
struct MsgHeadDef {
    std::uint8_t cVersion = 0;
    std::int8_t cMsgFromType = 0;
    std::uint8_t cFlag = 0;
    std::int8_t cFlag2 = 0;
    std::uint16_t iMsgType = 0;
    std::int16_t iSocketIndex = 0;
    std::int32_t iUserID = 0;
    WIRE_FIELDS(cVersion, cMsgFromType, cFlag, cFlag2, iMsgType, iSocketIndex, iUserID)
};

} // namespace billiards
