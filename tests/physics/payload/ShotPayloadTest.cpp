/*
 * Checks the packed form of a finished shot: rounding to whole steps, the exact bytes, the refusal
 * of damaged input and the fit into one frame. A small hand-made shot serves the byte-level tests,
 * and seeded noise that hardly compresses serves the size tests. Damaged streams are compressed
 * afresh before reading, so that the record reader has to find the fault and not the decompressor.
 */
#include "physics/payload/ShotPayload.h"

#include "foundation/wire/DataPackDefault.h"
#include "foundation/wire/Gzip.h"
#include "foundation/wire/XConvert.h"
#include "physics/payload/HitState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace billiards {
namespace {

// Bytes that share the frame with the payload. Write is told of them so that it leaves room.
constexpr std::size_t kHeadSize = 36;

/// One ball that was off the table, and one that touches the black and then a cushion.
ShotPayload TwoBalls() {
    const BallPose pose{{1, 2, -2}, {0x0102, 0, 29999}};
    return {{{{{0, BallPose::kOffTableY, 0}, {}}, {}}, {pose, {{999, 17, 0, pose}, {1000, 30, 200, pose}}}}};
}

// Builds a payload for two balls by hand: their final poses, then the compressed stream as a
// counted list. The poses are zero because only the stream is under test.
Bytes WithStream(ByteView stream) {
    Bytes bytes = XConvert::ToByte(BallPose{}, BallPose{});
    XConvert::AppendList(bytes, GzipCompress(stream));
    return bytes;
}

/// Sixteen balls whose poses do not compress, with a cushion contact at every so many records.
ShotPayload Noise(int recordCount, int eventEvery) {
    // The fixed seed makes the noise the same on every run.
    std::minstd_rand random(1);
    const auto vector = [&] { return ShortVector3{std::int16_t(random()), 571, std::int16_t(random())}; };
    ShotPayload payload;
    payload.balls.resize(16);
    for (BallTrajectory& ball : payload.balls) {
        for (int i = 1; i <= recordCount; ++i) {
            // The state doubles as the volume below. A quiet record must have volume 0, since its
            // volume is not sent and could not come back equal.
            const std::uint8_t state = i % eventEvery == 0 ? HitState::kCushion : HitState::kNone;
            ball.records.push_back({std::uint16_t(i * 66), state, state, {vector(), vector()}});
        }
        // Needs at least one record, as back() on an empty list is undefined.
        ball.finalPose = ball.records.back().pose;
    }
    return payload;
}

// Quotients are cut towards zero, so -1.8 steps become -1. Half a second gives 999 and not 1000
// because the single-precision step is a hair above 0.0005. Values out of range stop at the limits
// of 16 bits: 40 s would be 80000 steps and becomes 65535.
TEST(ShotPayload, QuantisesInSinglePrecisionAndSaturates) {
    EXPECT_EQ(QuantiseTime(0.00049f), 0);
    EXPECT_EQ(QuantiseTime(0.5f), 999);
    EXPECT_EQ(QuantiseTime(1.2345f), 2469);
    EXPECT_EQ(QuantiseTime(40), 65535);
    EXPECT_EQ(Quantise(359.99f, MIN_STEP_ANGLE), 29999);
    EXPECT_EQ(Quantise(-0.00009f, 5e-5f), -1);
    EXPECT_EQ(Quantise(-10000, 5e-5f), -32768);
}

TEST(ShotPayload, OnlySoundStatesCarryAVolumeByte) {
    // Numbers go low byte first: 999 is E7 03 and 29999 is 2F 75. Ball 1 has its count at offset
    // 12 and its records at 16 and 31. State 17 is followed directly by the pose, state 30 by the
    // volume 200.
    const Bytes expected{0,    0, 0,  0,   0, 0, 0, 0,                                     // ball 0, no records
                         1,    0, 0,  0,   2, 0, 0, 0,                                     // ball 1, two records
                         0xE7, 3, 17, 1,   0, 2, 0, 0xFE, 0xFF, 2,    1, 0, 0, 0x2F, 0x75, //
                         0xE8, 3, 30, 200, 1, 0, 2, 0,    0xFE, 0xFF, 2, 1, 0, 0,    0x2F, 0x75};
    EXPECT_EQ(TwoBalls().WriteStream(), expected);

    const ShotPayload read = ShotPayload::Read(TwoBalls().Write(kHeadSize), 2);
    EXPECT_EQ(read, TwoBalls());
    EXPECT_FLOAT_EQ(read.Duration(), 0.5f);
}

TEST(ShotPayload, RefusesWhatIsCutShort) {
    const Bytes whole = TwoBalls().Write(kHeadSize);
    // Every proper prefix has to throw, including one that ends neatly between two balls or
    // records.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(ShotPayload::Read(ByteView(whole).first(size), 2), WireError) << size;
    const Bytes stream = TwoBalls().WriteStream();
    for (std::size_t size = 0; size < stream.size(); ++size)
        EXPECT_THROW(ShotPayload::Read(WithStream(ByteView(stream).first(size)), 2), WireError) << size;
}

TEST(ShotPayload, RefusesCountsAndTimesThatLie) {
    const struct {
        const char* lie;
        std::size_t offset;
        // Offset 15 is the top byte of ball 1's count, so 0x7F makes it huge and 0xFF negative. A
        // 4 at offset 17 turns the first time from 999 into 1255, later than the second at 1000.
        // Offset 33 is the second state: as 0 it takes no volume, which leaves one byte over.
        std::uint8_t value;
    } cases[] = {{"too few records", 12, 1},     {"too many records", 12, 3},  {"a huge count", 15, 0x7F},
                 {"a negative count", 15, 0xFF}, {"time running back", 17, 4}, {"a volume too many", 33, 0}};
    for (const auto& [lie, offset, value] : cases) {
        Bytes stream = TwoBalls().WriteStream();
        stream[offset] = value;
        EXPECT_THROW(ShotPayload::Read(WithStream(stream), 2), WireError) << lie;
    }
}

TEST(ShotPayload, ThinsQuietKeyframesOnlyWhenTheFrameIsTooSmall) {
    const ShotPayload small = Noise(100, 50);
    EXPECT_EQ(ShotPayload::Read(small.Write(kHeadSize), 16), small);

    // With 901 records the cushion contacts fall at 50, 100 and so on to 900, which makes 18. The
    // first and last records are quiet, so they survive only for being the ends.
    const ShotPayload large = Noise(901, 50);
    const Bytes bytes = large.Write(kHeadSize);
    EXPECT_LE(kHeadSize + bytes.size(), DataPackDefault::kMaxPayloadSize);
    // Thinning must not overshoot and throw away far more than the frame demands.
    EXPECT_GT(bytes.size(), DataPackDefault::kMaxPayloadSize / 2);
    const BallTrajectory ball = ShotPayload::Read(bytes, 16).balls[7];
    EXPECT_EQ(std::ranges::count(ball.records, HitState::kCushion, &BallMoveInfo_Short::ucState), 18);
    EXPECT_EQ(ball.records.front(), large.balls[7].records.front());
    EXPECT_EQ(ball.records.back(), large.balls[7].records.back());
}

TEST(ShotPayload, FitsAFrameEvenWhenEveryKeyframeIsAnEvent) {
    // With no quiet keyframes to drop, the size limit still has to win.
    EXPECT_LE(kHeadSize + Noise(400, 1).Write(kHeadSize).size(), DataPackDefault::kMaxPayloadSize);
}

} // namespace
} // namespace billiards
