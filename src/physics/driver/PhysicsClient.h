#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace billiards {

/// What the physics needs of the match that it serves.
class PhysicsClient {
public:
    virtual ~PhysicsClient() = default;

    /// The simulation of an own shot has found the first object ball that the cue ball touches.
    virtual void CallBack_PhysicOneShootFirstHit(int firstHitIndex) = 0;
    /// It has ended, as a rule long before its replay: send the report now, and tell SetSendMsgLength its size.
    /// The ticks, of 100 ns, are the wall time since the shot began and the part of it spent stepping.
    virtual void CallBack_PhysicAllBallStop(int firstHitIndex, std::int64_t calculateTicks,
                                            std::int64_t pureCalculateTicks) = 0;
    /// The ball that the rules have the shooter aim at first; 0 for none.
    virtual int GetNowPlayerFirstAimBall() = 0;
    /// Plays the sample of this key that suits a strength of 0 to 1.
    virtual void PlaySegmentationSound(std::string_view key, float strength) = 0;
    /// True keeps pots off the bus, which may still be an earlier scene's while a guide shows.
    virtual bool IsPractising() const { return false; }
    /// The replay has ended. True keeps "all_balls_stop" off the bus, for a guide that takes it directly.
    virtual bool TakeReplayEnd() { return false; }
};

/// Which keyframes the traces of the balls' paths are drawn from.
enum class TraceType { None, Sent, All };

/// What the physics shows on the test overlay, when there is one.
class PhysicsOverlay {
public:
    virtual ~PhysicsOverlay() = default;

    virtual void ShowShootInfo(const std::string& text) = 0;
    virtual TraceType GetTraceType() const = 0;
};

} // namespace billiards
