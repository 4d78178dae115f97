#pragma once

#include "foundation/wire/Bytes.h"
#include "foundation/wire/Record.h"

#include <cstdint>
#include <vector>

namespace billiards {

/// The unit of times in a payload, in seconds, and the physics' fine step.
inline constexpr float MIN_STEP_TIME = 5e-4f;
/// The unit of Euler angles, in degrees. That of positions is the table's `positionStep`.
inline constexpr float MIN_STEP_ANGLE = 0.012f;

/// Divides in single precision and cuts toward zero, so 0.5 s is 999. What does not fit becomes the nearest that does.
std::uint16_t QuantiseTime(float seconds);
std::int16_t Quantise(float value, float step);

struct ShortVector3 {
    std::int16_t x = 0, y = 0, z = 0;

    bool operator==(const ShortVector3&) const = default;
    WIRE_FIELDS(x, y, z)
};

/// A ball's position and Euler angles, quantised.
struct BallPose {
    /// The height written for a ball that is off the table.
    static constexpr std::int16_t kOffTableY = -30000;

    ShortVector3 position, rotation;

    bool IsOffTable() const { return position.y < 0; }
    bool operator==(const BallPose&) const = default;
    WIRE_FIELDS(position, rotation)
};

/// One keyframe as it travels.
struct BallMoveInfo_Short {
    std::uint16_t ui16Time = 0;
    /// See HitState.h.
    std::uint8_t ucState = 0;
    /// Travels with sound states only.
    std::uint8_t ucSoundVolume = 0;
    BallPose pose;

    float Seconds() const { return MIN_STEP_TIME * ui16Time; }
    bool operator==(const BallMoveInfo_Short&) const = default;
};

/// Stands before a ball's records in the stream.
struct OneBallInfoDef {
    std::int32_t iBallID = 0;
    std::int32_t iInfoNum = 0; ///< how many records follow
    WIRE_FIELDS(iBallID, iInfoNum)
};

/// What one ball did in a shot. A ball that was off the table beforehand has no records.
struct BallTrajectory {
    BallPose finalPose;
    std::vector<BallMoveInfo_Short> records;

    bool operator==(const BallTrajectory&) const = default;
};

/// What follows the head of a shot report: every ball's final pose, then one gzip stream of all their records.
struct ShotPayload {
    /// By ball id.
    std::vector<BallTrajectory> balls;

    /// Reads exactly these bytes. Throws WireError unless all of them are sound, so a caller never sees half a shot.
    static ShotPayload Read(ByteView bytes, int ballCount);

    /// The bytes to put behind a message head of `headSize`. Only when the message would not fit one frame are
    /// keyframes left out of them, those without an event first.
    Bytes Write(std::size_t headSize) const;

    /// The records of all balls before compression.
    Bytes WriteStream() const;

    /// The time of the latest record, in seconds.
    float Duration() const;

    bool operator==(const ShotPayload&) const = default;
};

} // namespace billiards
