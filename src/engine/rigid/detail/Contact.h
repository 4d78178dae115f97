#pragma once

#include "engine/rigid/detail/BodyState.h"

namespace engine::rigid {

/// A step stops this deep in an impact, so that rounding cannot hide the contact.
/// Between bodies any deeper would bend thin cuts.
inline constexpr double kBodyImpactDepth = 1e-8;
/// Colliders are placed in single precision; a body that slides from one to the next must not catch on the seam.
inline constexpr double kImpactDepth = 1e-6;
/// A contact that closes more slowly, in m/s, is at rest.
inline constexpr double kRestingSpeed = 1e-6;

/// A body in touch with either another body or a collider.
struct Contact {
    BodyState* body = nullptr;
    BodyState* otherBody = nullptr;
    const ColliderState* collider = nullptr;
    /// Towards `body`.
    Vector3d normal;
    /// Negative when they overlap.
    double gap = 0;

    Vector3d RelativeVelocity() const { return otherBody ? body->velocity - otherBody->velocity : body->velocity; }
    double ClosingSpeed() const { return -Dot(RelativeVelocity(), normal); }
    const PhysicMaterial& OtherMaterial() const { return otherBody ? otherBody->def.material : collider->material; }
};

inline double Combine(double a, double b, CombineMode mode) {
    return mode == CombineMode::Maximum ? std::max(a, b) : mode == CombineMode::Minimum ? std::min(a, b) : (a + b) / 2;
}

inline double CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b, double slidingSpeed) {
    const auto speed = static_cast<float>(slidingSpeed);
    return Combine(a.FrictionAt(speed), b.FrictionAt(speed), std::max(a.frictionCombine, b.frictionCombine));
}

inline double CombinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b, double closingSpeed) {
    const auto speed = static_cast<float>(closingSpeed);
    return Combine(a.BouncinessAt(speed), b.BouncinessAt(speed), std::max(a.bounceCombine, b.bounceCombine));
}

} // namespace engine::rigid
