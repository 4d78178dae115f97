/*
 * Converts a shot's trajectories to bytes and back. The final poses of the balls come first,
 * uncompressed, followed by one gzip stream that holds, ball by ball, a count and its records.
 * Read and Write must agree on this layout and on which states carry a volume byte. When the
 * result is too big for a packet, Write thins a copy of the records until it fits or nothing more
 * can go.
 */
#include "physics/payload/ShotPayload.h"

#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/Gzip.h"
#include "foundation/wire/XConvert.h"
#include "physics/payload/HitState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace billiards {
namespace {

using Records = std::vector<BallMoveInfo_Short>;

// Two bytes of time, one of state and twelve of pose; a state with sound adds a volume byte.
constexpr std::size_t kShortestRecordSize = 15;

template <class Integer>
Integer Truncate(float value) {
    using Limits = std::numeric_limits<Integer>;
    // Clamping comes before the cast, because casting a float outside the integer's range is
    // undefined, as it is for NaN. The cast drops the fraction: for 16 signed bits, -1.7 becomes
    // -1 and 40000 becomes 32767.
    return std::isnan(value) ? 0 : static_cast<Integer>(std::clamp<float>(value, Limits::min(), Limits::max()));
}

BallMoveInfo_Short ReadRecord(ByteView stream, std::size_t& offset) {
    BallMoveInfo_Short record;
    record.ui16Time = XConvert::ToObject<std::uint16_t>(stream, offset);
    record.ucState = XConvert::ToObject<std::uint8_t>(stream, offset);
    // The state decides whether a volume byte follows. WriteStream makes the same test; if the two
    // differed, all later fields would be read from the wrong offset.
    if (HitState::IsSoundState(record.ucState))
        record.ucSoundVolume = XConvert::ToObject<std::uint8_t>(stream, offset);
    record.pose = XConvert::ToObject<BallPose>(stream, offset);
    return record;
}

Records ReadRecords(ByteView stream, std::size_t& offset) {
    const int count = XConvert::ToObject<OneBallInfoDef>(stream, offset).iInfoNum;
    // Checked before the list is allocated, so a false count cannot ask for huge memory. With 100
    // bytes left, at most 6 records are accepted.
    if (count < 0 || static_cast<std::size_t>(count) > (stream.size() - offset) / kShortestRecordSize)
        throw WireError("a shot payload announces more records than it holds");
    Records records(count);
    std::ranges::generate(records, [&] { return ReadRecord(stream, offset); });
    // Equal times are allowed, as quantising can make neighbours equal. The order matters to
    // Duration, which takes the last record as the latest, and to the searches in Keyframes.
    if (!std::ranges::is_sorted(records, {}, &BallMoveInfo_Short::ui16Time))
        throw WireError("the records of a shot payload run backwards in time");
    return records;
}

Bytes WriteWhole(const ShotPayload& payload) {
    Bytes bytes;
    for (const BallTrajectory& ball : payload.balls)
        XConvert::Append(bytes, ball.finalPose);
    const Bytes packed = GzipCompress(payload.WriteStream());
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    return bytes;
}

/// Drops every other record that may go; a ball's first and last always stay. False when there is none.
bool Thin(ShotPayload& payload, bool keepEvents) {
    bool thinned = false;
    for (BallTrajectory& ball : payload.balls) {
        // The old list is moved out and the ball's own is refilled with what stays, in the same
        // order.
        const Records all = std::exchange(ball.records, {});
        bool droppedPrevious = false;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool inner = i > 0 && i + 1 < all.size();
            // The record before an event says until when the ball kept its old course.
            const bool quiet = inner && all[i].ucState == HitState::kNone && all[i + 1].ucState == HitState::kNone;
            // A record goes only if the one before it stayed, so gaps at most double in a pass:
            // five quiet records 0 to 4 leave 0, 2 and 4. Without keepEvents, inner records with a
            // state may go too.
            droppedPrevious = !droppedPrevious && (keepEvents ? quiet : inner);
            if (droppedPrevious)
                thinned = true;
            else
                ball.records.push_back(all[i]);
        }
    }
    return thinned;
}

} // namespace

std::uint16_t QuantiseTime(float seconds) {
    // Rounding down keeps the order of the times, which ReadRecords insists on. Times beyond 65535
    // steps all become 65535.
    return Truncate<std::uint16_t>(seconds / MIN_STEP_TIME);
}

std::int16_t Quantise(float value, float step) {
    return Truncate<std::int16_t>(value / step);
}

ShotPayload ShotPayload::Read(ByteView bytes, int ballCount) {
    ShotPayload payload;
    // The bytes do not state the number of balls, so the caller must pass the one that the sender
    // used.
    payload.balls.resize(ballCount);
    std::size_t offset = 0;
    for (BallTrajectory& ball : payload.balls)
        ball.finalPose = XConvert::ToObject<BallPose>(bytes, offset);

    const Bytes stream = GzipDecompress(bytes.subspan(offset));
    // The offset now counts within the decompressed stream, which is a buffer of its own.
    offset = 0;
    for (BallTrajectory& ball : payload.balls)
        ball.records = ReadRecords(stream, offset);
    if (offset != stream.size())
        throw WireError("a shot payload holds more records than it announces");
    return payload;
}

Bytes ShotPayload::Write(std::size_t headSize) const {
    const auto fits = [headSize](const Bytes& bytes) {
        return headSize + bytes.size() <= DataPackDefault::kMaxPayloadSize;
    };
    Bytes bytes = WriteWhole(*this);
    if (fits(bytes))
        return bytes;
    ShotPayload thinner = *this;
    // Quiet records go first; those with events are touched only when a pass finds no quiet one to
    // drop. Each successful pass removes at least one record, so the loop ends, at the latest with
    // each ball's first and last, and what remains is then returned whatever its size.
    while (!fits(bytes) && (Thin(thinner, true) || Thin(thinner, false)))
        bytes = WriteWhole(thinner);
    return bytes;
}

Bytes ShotPayload::WriteStream() const {
    Bytes stream;
    std::int32_t id = 0;
    for (const BallTrajectory& ball : balls) {
        // The ids simply count up, and ReadRecords matches balls by their place in the stream.
        XConvert::Append(stream, OneBallInfoDef{id++, static_cast<std::int32_t>(ball.records.size())});
        for (const BallMoveInfo_Short& record : ball.records) {
            if (HitState::IsSoundState(record.ucState))
                XConvert::Append(stream, record.ui16Time, record.ucState, record.ucSoundVolume, record.pose);
            else
                XConvert::Append(stream, record.ui16Time, record.ucState, record.pose);
        }
    }
    return stream;
}

float ShotPayload::Duration() const {
    // Stays 0 when no ball has a record.
    float latest = 0;
    for (const BallTrajectory& ball : balls) {
        if (!ball.records.empty())
            latest = std::max(latest, ball.records.back().Seconds());
    }
    return latest;
}

} // namespace billiards
