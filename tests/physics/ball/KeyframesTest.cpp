/*
 * Checks how a ball's recorded path is captured, thinned and played back, and how loud its
 * contacts sound. The path tests number each keyframe by its x, so what comes back from thinning,
 * sampling or passing can be read as a list of indices. The sound test feeds single keyframes into
 * a sum and reads it by kind.
 */
#include "physics/ball/Keyframes.h"

#include "physics/ball/ReplaySounds.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

using testing::ElementsAre;

/// Keyframes 5 ms apart, each at the x of its index.
Keyframes::List FramesOfStates(const std::vector<int>& states, std::uint8_t volume = 0) {
    Keyframes::List frames;
    for (const int state : states) {
        const auto index = static_cast<float>(frames.size());
        frames.push_back({0.005f * index, state, volume, {index, 0, 0}});
    }
    return frames;
}

// Reads each survivor's original index back from its x, which works only while the poses are
// unblended and hold whole numbers.
std::vector<int> IndicesOf(Keyframes::View frames) {
    std::vector<int> indices;
    for (const BallMoveInfo& frame : frames)
        indices.push_back(static_cast<int>(frame.ptPos.x));
    return indices;
}

TEST(Keyframes, ARestKeepsOnlyItsEnds) {
    Keyframes::List frames;
    float time = 0;
    // The opening rest lasts from 0 to 2 yet leaves only time 2. The closing rest keeps both its
    // ends, 4 and 7.
    for (const float x : {0, 0, 0, 1, 2, 2, 2, 2})
        Keyframes::Record(frames, {.fTime = time++, .ptPos = {x, 0, 0}});
    std::vector<float> times;
    for (const BallMoveInfo& frame : frames)
        times.push_back(frame.fTime);
    EXPECT_THAT(times, ElementsAre(2, 3, 4, 7));
}

TEST(Keyframes, DecimationKeepsEndsEventsAndOneEvery33Milliseconds) {
    // At 5 ms apart, seven frames make the first gap of at least 33 ms, so 17 quiet frames keep 0,
    // 7 and 14, and 16 as the end. An event also keeps the frame just before it, as 3 before 4. A
    // silent run of one state shrinks to its last frame.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases{
        {{}, {}},
        {{0}, {0}},
        {{0, 0}, {0, 1}},
        {{0, 0, 0}, {0, 2}},
        {{0, 0, 30}, {0, 1, 2}},
        {{0, 0, 0, 0, 30, 0, 0, 0}, {0, 3, 4, 7}},
        {std::vector(17, 0), {0, 7, 14, 16}},
        {{0, 0, 30, 30, 30, 0}, {0, 1, 4, 5}},
    };
    for (const auto& [states, kept] : cases)
        EXPECT_EQ(IndicesOf(Keyframes::Decimate(FramesOfStates(states))), kept);
    EXPECT_THAT(IndicesOf(Keyframes::Decimate(FramesOfStates({0, 0, 30, 30, 30, 0}, 9))), ElementsAre(0, 1, 2, 3, 4, 5))
        << "every knock of a rattle is heard";
}

TEST(Keyframes, ReplayBlendsPosesAndPassesEachKeyframeOnce) {
    Keyframes::List frames = FramesOfStates({0, 0, 0, 0});
    // Two keyframes now share 5 ms. Sampling there gives the earlier one, while 10 ms lies halfway
    // between x 2 and x 3.
    frames[2].fTime = frames[1].fTime;
    for (const auto& [time, x] : {std::pair(-1.0f, 0.0f), {0.0025f, 0.5f}, {0.005f, 1.0f}, {0.01f, 2.5f}, {9.0f, 3.0f}})
        EXPECT_NEAR(Keyframes::Sample(frames, time).ptPos.x, x, 1e-5f) << time;
    // The span leaves out its start and takes in its end, so adjoining spans never repeat a
    // keyframe. The opening keyframe is not reported even from -1, and a span that runs backwards
    // is empty.
    EXPECT_THAT(IndicesOf(Keyframes::Passed(frames, -1, 0.005f)), ElementsAre(1, 2));
    EXPECT_THAT(IndicesOf(Keyframes::Passed(frames, 0.005f, 1)), ElementsAre(3));
    EXPECT_THAT(IndicesOf(Keyframes::Passed(frames, 1, 0)), ElementsAre());
}

TEST(ReplaySounds, SumEachKindUpToFullStrength) {
    ReplaySounds sounds;
    // Volumes count as shares of 255: 51 gives 0.2, and two 128s already pass full strength. At
    // the pocket bottom 17 counts threefold, 51 / 255 = 0.2. The 99s add nothing to the last three
    // sums.
    for (const auto& [state, volume] : {std::pair(2, 128), {3, 128}, {16, 128}, {30, 51}, {71, 17}, {17, 99}, {52, 99}})
        sounds.Add({.iState = state, .ucSoundVolume = static_cast<std::uint8_t>(volume)});
    EXPECT_EQ(sounds.Volume(SoundType::BALL_HIT_BALL), 1);
    EXPECT_FLOAT_EQ(sounds.Volume(SoundType::BALL_HIT_BOARD), 0.2f);
    EXPECT_EQ(sounds.Volume(SoundType::BALL_HIT_POCKET), 0);
    EXPECT_FLOAT_EQ(sounds.Volume(SoundType::BALL_HIT_POCKET_BOTTOM), 0.2f);
}

} // namespace
} // namespace billiards
