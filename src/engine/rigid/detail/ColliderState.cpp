/*
 * Turns a collider's definition into convex pieces in world space, once, when it is created. The
 * shape's type picks the cut: a sphere, capsule or box gives one piece, a mesh one for each
 * triangle. Every piece keeps its own bounds, and their union bounds the collider.
 */
#include "engine/rigid/detail/ColliderState.h"

namespace engine::rigid {
namespace {

std::vector<Convex> Cut(const SphereShape& sphere, const ColliderDef& def) {
    return {Capsule{def.position, {}, sphere.radius}};
}

std::vector<Convex> Cut(const CapsuleShape& capsule, const ColliderDef& def) {
    // From the centre to a cap's centre: height 2 and radius 0.5 give 0.5. A height below twice
    // the radius gives 0, a plain sphere.
    const float halfLength = std::max(capsule.height / 2 - capsule.radius, 0.0f);
    return {Capsule{def.position, def.rotation * Vector3::Up() * halfLength, capsule.radius}};
}

std::vector<Convex> Cut(const BoxShape& box, const ColliderDef& def) {
    // Squared up again in double precision: an axis that is 1e-7 off would move the far end of a long face.
    const auto unit = [](const Vector3d& v) { return v / v.Length(); };
    const Vector3d right = unit(def.rotation * Vector3::Right());
    const Vector3d forward = unit(Cross(right, Vector3d(def.rotation * Vector3::Up())));
    return {
        Box{def.position, {right, Cross(forward, right), forward}, {box.size.x / 2, box.size.y / 2, box.size.z / 2}}};
}

std::vector<Convex> Cut(const MeshShape& mesh, const ColliderDef& def) {
    const auto corner = [&](std::size_t i) {
        // The checked `at` throws on a bad vertex index, a negative one included, as it converts
        // to a huge size.
        return Vector3d(def.position) + def.rotation * mesh.vertices.at(mesh.indices[i]);
    };
    std::vector<Convex> triangles;
    // Indices left over after the last full three are ignored: 7 make two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        triangles.push_back(Triangle{corner(i), corner(i + 1), corner(i + 2)});
    return triangles;
}

} // namespace

ColliderState::ColliderState(const ColliderDef& def, int serial)
    : name(def.name), part{false, def.tag, def.layer}, serial(serial), material(def.material), isTrigger(def.isTrigger),
      isSensed(def.isSensed), isMesh(std::holds_alternative<MeshShape>(def.shape)), railHeight(def.railHeight),
      railAxis(def.rotation * Vector3::Right()) {
    for (const Convex& shape : std::visit([&](const auto& whole) { return Cut(whole, def); }, def.shape)) {
        pieces.push_back({shape, BoundsOf(shape)});
        bounds.Include(pieces.back().bounds);
    }
}

} // namespace engine::rigid
