#pragma once

#include "engine/render/Mesh.h"

#include <functional>

namespace art {

using namespace engine;

/// A sheet of columns by rows cells. Its front is the side from which u runs right and v runs up.
MeshData Sheet(int columns, int rows, const std::function<MeshVertex(Vector2 uv)>& vertexAt);

/// The point of a unit sphere that has these texture coordinates, as the sphere shader wraps them.
Vector3 SphereDirection(Vector2 uv);

/// Settings: "radius".
MeshData GenerateSphere(const Data& settings);
/// A profile turned about the z axis, such as a cue. Settings: "profile", a list of [z, radius, colour] with z rising;
/// each colour holds up to the next point.
MeshData GenerateLathe(const Data& settings);
/// A rectangle that faces up, with the top of its texture towards +z. Settings: "size", along x and z.
MeshData GenerateGround(const Data& settings);

} // namespace art
