#pragma once

#include "engine/core/Math.h"

#include <cstdint>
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

struct PhysicMaterial {
    float friction = 0.6f;
    /// The share of the closing speed that a contact gives back.
    float bounciness = 0;
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;
};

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
