#include "engine/rigid/detail/BodyState.h"

#include <LinearMath/btQuaternion.h>

namespace engine::rigid {

void BodyState::ApplyDrag(double seconds) {
    velocity = velocity / (1 + drag * seconds);
    spin = spin / (1 + angularDrag * seconds);
    const double limit = def.maxAngularVelocity;
    if (spin.SqrLength() > limit * limit)
        spin = spin * (limit / spin.Length());
}

void BodyState::RubOnSupport(double maxChange, double rollingChange, double spinningChange) {
    const double radius = def.radius;
    const Vector3d slip = SlipOnSupport();
    // A solid sphere rolls once its speed has changed by 2/7 of the slip.
    constexpr double kShareToRoll = 2.0 / 7;
    const bool rolls = kShareToRoll * kShareToRoll * slip.SqrLength() <= maxChange * maxChange;
    const Vector3d change = slip * (rolls ? kShareToRoll : maxChange / slip.Length());
    velocity = velocity - change;
    spin += Vector3d(change.z, 0, -change.x) * (2.5 / radius);
    const double upright = spinningChange / radius;
    spin.y = std::abs(spin.y) > upright ? spin.y - std::copysign(upright, spin.y) : 0;
    // Only from the step after the one in which it began to roll, so that it first rolls at 5/7 of its speed.
    if (!rolls || kShareToRoll * slip.Length() > rollingChange)
        return;
    // Slowed as it rolls, it goes on rolling.
    const double speed = velocity.Length();
    velocity = speed > rollingChange ? velocity * (1 - rollingChange / speed) : Vector3d();
    spin = {velocity.z / radius, spin.y, -velocity.x / radius};
}

void BodyState::Fly(double seconds) {
    position += velocity * seconds;
    const double rate = spin.Length();
    if (rate == 0)
        return;
    const double halfTurn = rate * seconds / 2;
    const Vector3d axis = spin * (std::sin(halfTurn) / rate);
    const btQuaternion turned = btQuaternion(axis.x, axis.y, axis.z, std::cos(halfTurn)) *
                                btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w);
    rotation = {turned.x(), turned.y(), turned.z(), turned.w()};
}

} // namespace engine::rigid
