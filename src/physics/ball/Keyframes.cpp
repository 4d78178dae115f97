/*
 * Builds, thins, samples and converts a ball's list of keyframes. Record fills the list step by
 * step, Decimate picks what to send, and Pack and Unpack turn frames into wire records and back.
 * Sample and Passed serve the replay, with binary searches that need the list in order of time.
 */
#include "physics/ball/Keyframes.h"

#include <algorithm>

namespace billiards::Keyframes {
namespace {

constexpr float kSendInterval = 66 * MIN_STEP_TIME;
// The dot product of unit quaternions is the cosine of half the angle between them, so a turn of
// less than about 0.16 degrees counts as none.
constexpr float kSameRotationDot = 0.999999f;

bool Same(const BallMoveInfo& a, const BallMoveInfo& b) {
    return a.iState == b.iState && NearlyEqual(a.ptPos, b.ptPos) && Dot(a.rotation, b.rotation) > kSameRotationDot;
}

ShortVector3 PackVector(Vector3 v, float step) {
    return {Quantise(v.x, step), Quantise(v.y, step), Quantise(v.z, step)};
}

Vector3 UnpackVector(ShortVector3 v, float step) {
    return Vector3(v.x, v.y, v.z) * step;
}

} // namespace

void Record(List& frames, const BallMoveInfo& frame) {
    const std::size_t count = frames.size();
    // Replacing the newest of a run moves its time forward, so the blend across a rest stays flat
    // and the next move starts from the right moment. Time and volume play no part in the
    // comparison.
    if (count > 0 && Same(frame, frames.back()) && (count == 1 || Same(frame, frames[count - 2])))
        frames.back() = frame;
    else
        frames.push_back(frame);
}

List Decimate(View frames) {
    if (frames.empty())
        return {};
    List taken{frames.front()};
    std::size_t last = 0;
    const auto take = [&](std::size_t index) { taken.push_back(frames[last = index]); };
    // The loop looks one frame ahead, so that the frame before a change of state can still be
    // taken. With states 0 0 0 5 0 0 inside one interval, j = 3 takes frame 2, j = 4 takes frame 3
    // and j = 5 takes the last, which leaves frames 0, 2, 3 and 5.
    for (std::size_t j = 2; j < frames.size(); ++j) {
        // Two like contacts in a row, as in a rattle, must both be heard at the other table.
        const bool sounded = j - 1 > last && frames[j - 1].IsHaveSound();
        if (sounded || frames[j].iState != frames[last + 1].iState)
            take(j - 1);
        else if (j + 1 == frames.size() || frames[j].fTime - frames[last].fTime >= kSendInterval)
            take(j);
    }
    // At most one frame is left here: the last, when the loop ended on take(j - 1) or had only two
    // frames to look at.
    taken.insert(taken.end(), frames.begin() + last + 1, frames.end());
    return taken;
}

BallMoveInfo Sample(View frames, float time) {
    if (time <= frames.front().fTime)
        return frames.front();
    if (time >= frames.back().fTime)
        return frames.back();
    // Both ends are dealt with above, so there is a frame before this one and its time is strictly
    // earlier; the division below cannot be by zero.
    const auto to = std::ranges::lower_bound(frames, time, {}, &BallMoveInfo::fTime);
    const auto from = to - 1;
    const float t = (time - from->fTime) / (to->fTime - from->fTime);
    // A blended pose carries no state and no volume; sounds come from Passed instead.
    return {.fTime = time, .ptPos = Lerp(from->ptPos, to->ptPos, t), .rotation = Lerp(from->rotation, to->rotation, t)};
}

View Passed(View frames, float from, float to) {
    if (frames.empty() || to <= from)
        return {};
    // Leaving out `from` and including `to` lets successive calls meet without a gap or a repeat:
    // with frames at 0, 0.1 and 0.2, the calls (0, 0.1) and (0.1, 0.2) yield one frame each.
    const View moves = frames.subspan(1);
    return {std::ranges::upper_bound(moves, from, {}, &BallMoveInfo::fTime),
            std::ranges::upper_bound(moves, to, {}, &BallMoveInfo::fTime)};
}

BallMoveInfo_Short Pack(const BallMoveInfo& frame, float positionStep) {
    const Vector3 euler = frame.rotation.EulerAngles();
    // Whole turns are dropped first, because Quantise would clamp a large angle to the 16-bit
    // range and so change the rotation.
    const Vector3 wrapped(std::fmod(euler.x, 360.0f), std::fmod(euler.y, 360.0f), std::fmod(euler.z, 360.0f));
    return {QuantiseTime(frame.fTime),
            static_cast<std::uint8_t>(frame.iState),
            frame.IsHaveSoundState() ? frame.ucSoundVolume : std::uint8_t{0},
            {PackVector(frame.ptPos, positionStep), PackVector(wrapped, MIN_STEP_ANGLE)}};
}

BallMoveInfo Unpack(const BallMoveInfo_Short& record, float positionStep) {
    return {record.Seconds(), record.ucState, record.ucSoundVolume, UnpackVector(record.pose.position, positionStep),
            Quaternion::Euler(UnpackVector(record.pose.rotation, MIN_STEP_ANGLE))};
}

} // namespace billiards::Keyframes
