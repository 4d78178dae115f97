#pragma once

#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Metres, kilograms, seconds and radians a second.
namespace engine {

inline constexpr int kRigidLayerCount = 32;

/// Bit n stands for collision layer n.
using RigidLayerMask = std::uint32_t;

/// When two materials ask for different modes, the later one in this list decides.
enum class CombineMode { Average, Minimum, Maximum };

/// A value that falls with speed: `slow` at 0 m/s, `fast` far above `fall` m/s, with e^(-speed / fall) of the
/// difference left. A `fall` of 0 keeps it at `slow`.
struct SpeedCurve {
    float slow = 0;
    float fast = 0;
    float fall = 0;

    float At(float speed) const;
};

struct PhysicMaterial {
    /// The friction at rest; `frictionCurve`, when set, takes its place at the speed at which the surfaces slide.
    float friction = 0.6f;
    /// The share of the closing speed that a contact gives back; `bounceCurve`, when set, takes its place at the
    /// closing speed.
    float bounciness = 0;
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;
    SpeedCurve frictionCurve;
    SpeedCurve bounceCurve;
    /// A sphere that rolls on this surface slows by this share of gravity, whatever its speed; the larger of two
    /// materials' counts. It takes no spin from one that slides.
    float rollingResistance = 0;
    /// Likewise for the speed of a sphere's rim as it spins about the upright.
    float spinningResistance = 0;

    float FrictionAt(float slidingSpeed) const {
        return frictionCurve.fall > 0 ? frictionCurve.At(slidingSpeed) : friction;
    }
    float BouncinessAt(float closingSpeed) const {
        return bounceCurve.fall > 0 ? bounceCurve.At(closingSpeed) : bounciness;
    }
};

inline float SpeedCurve::At(float speed) const {
    return fall > 0 ? fast + (slow - fast) * std::exp(-speed / fall) : slow;
}

struct SphereShape {
    float radius = 0.5f;
};

/// Upright; the height includes both caps.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2;
};

struct BoxShape {
    Vector3 size = Vector3::One();
};

/// A one-sided sheet: triangle (a, b, c) faces along (b - a) x (c - a). A body passes it from behind, and one that
/// already reaches through it is not pushed out but gets no deeper.
struct MeshShape {
    std::vector<Vector3> vertices;
    /// Three vertex indices for each triangle.
    std::vector<int> indices;
};

using ColliderShape = std::variant<SphereShape, CapsuleShape, BoxShape, MeshShape>;

/// A part of the world that never moves.
struct ColliderDef {
    std::string name;
    ColliderShape shape;
    Vector3 position;
    Quaternion rotation;
    int layer = 0;
    PhysicMaterial material;
    /// A trigger stops nothing and is noticed by sensors.
    bool isTrigger = false;
    /// Sensors notice this collider even while it is solid.
    bool isSensed = false;
    /// Makes a rail of it, such as a cushion's nose: it meets a sphere this far above the sphere's centre, as a share
    /// of its radius, and so pushes it down as well as away; and it grips only along its own x axis, since across
    /// it the nose gives with a sphere's roll. Its faces must be upright.
    std::optional<float> railHeight;
    /// The caller's own number, handed back in events and cast hits.
    int tag = 0;
};

/// A solid sphere of even density.
struct BodyDef {
    float radius = 0.5f;
    /// The radius within which the body notices triggers; 0 for none.
    float sensorRadius = 0;
    float mass = 1;
    float maxAngularVelocity = 1000;
    /// How fast the body is moved out of something that it was put into.
    float maxDepenetrationVelocity = 10;
    int layer = 0;
    PhysicMaterial material;
    Vector3 position;
    /// The caller's own number, handed back in events and cast hits.
    int tag = 0;
};

struct RigidSettings {
    /// Downwards.
    float gravity = 9.81f;
    /// Contacts that close more slowly do not bounce.
    float bounceThreshold = 0.2f;
    /// A body of frozen height rolls on a surface that is at most this far below it.
    float contactOffset = 1e-3f;
    /// Resting bodies packed closer than this, three or more together, pass a blow on as if they touched.
    float clusterGap = 0;
};

/// A body or a collider, as events and casts name it.
struct RigidPart {
    bool isBody = false;
    int tag = 0;
    int layer = 0;
};

struct RigidEvent {
    enum class Kind { ContactBegan, SensorEntered };

    Kind kind = Kind::ContactBegan;
    int bodyTag = 0;
    RigidPart other;
    /// Contacts only: the unit normal towards the body, and the body's velocity less the other's just before.
    Vector3 normal, relativeVelocity;
};

struct SphereCastHit {
    RigidPart part;
    /// The collider's name; empty for a body.
    std::string name;
    /// How far the sphere's centre travelled.
    float distance = 0;
    /// Of the surface that was hit, towards the sphere.
    Vector3 normal;
};

namespace rigid {
struct WorldState;

/// Names a slot for as long as its present occupant lives.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};
} // namespace rigid

} // namespace engine
