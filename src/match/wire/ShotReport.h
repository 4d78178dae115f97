#pragma once

#include "foundation/wire/XConvert.h"
#include "match/wire/MatchMessages.h"
#include "physics/payload/ShotPayload.h"

namespace billiards {

inline constexpr std::uint8_t kShotReportVersion = 1;

/// A whole shot as the shooter reports it. What a game adds to the common head is skipped in reading.
struct ShotReport {
    HitResultInfoDef head;
    ShotPayload payload;

    /// Throws WireError unless the lengths, the ball ids and the payload are all sound. The seat is the caller's to
    /// check.
    static ShotReport Read(ByteView message, const TableMeasures& table);

    /// The message for a game's head, whose version and two lengths are filled in here.
    template <class Head>
    static Bytes Write(Head head, const ShotPayload& payload) {
        const int headSize = XConvert::GetObjectSize<Head>();
        const Bytes body = payload.Write(headSize);
        head.ucInfoVersion = kShotReportVersion;
        head.ucInfoHeadLen = static_cast<std::uint8_t>(headSize);
        head.uiTotalMsgLen = static_cast<std::uint32_t>(headSize + body.size());
        Bytes message = XConvert::ToByte(head);
        message.insert(message.end(), body.begin(), body.end());
        return message;
    }
};

} // namespace billiards
