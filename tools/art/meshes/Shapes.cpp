/*
 * Builds meshes by bending flat grids: Sheet lays out the vertices and triangles, and each
 * generator supplies a function that places a vertex by its texture coordinates. GenerateLathe
 * appends one sheet per piece of its profile; the sphere and the ground are one sheet each.
 */
#include "tools/art/meshes/Shapes.h"

#include <algorithm>

namespace art {

MeshData Sheet(int columns, int rows, const std::function<MeshVertex(Vector2)>& vertexAt) {
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.vertices.push_back(vertexAt({static_cast<float>(column) / columns, static_cast<float>(row) / rows}));
            // A cell is added at its top right corner, when its other three vertices exist; the
            // first row and column have no cell behind them.
            if (row == 0 || column == 0)
                continue;
            const auto top = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
            // With 2 columns, the vertex at row 1, column 1 is number 4 and the one below it 1,
            // which gives the triangles 0 3 4 and 0 4 1, clockwise as seen from the front.
            const std::uint32_t bottom = top - columns - 1;
            mesh.indices.insert(mesh.indices.end(), {bottom - 1, top - 1, top, bottom - 1, top, bottom});
        }
    }
    return mesh;
}

// The middle of the texture faces -z, and its left and right edges meet at +z.
Vector3 SphereDirection(Vector2 uv) {
    const float longitude = (uv.x - 0.5f) * 2 * kPi, latitude = (uv.y - 0.5f) * kPi;
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), -std::cos(longitude) * std::cos(latitude)};
}

MeshData GenerateSphere(const Data& settings) {
    constexpr int kMeridians = 32;
    settings.AllowOnly({"radius"});
    const float radius = settings["radius"].AsFloat();
    // Half as many rows as columns make the cells 11.25 degrees both ways. The seam has two
    // columns of vertices, since u is 0 on one and 1 on the other.
    return Sheet(kMeridians, kMeridians / 2, [&](Vector2 uv) {
        return MeshVertex{SphereDirection(uv) * radius, SphereDirection(uv), uv};
    });
}

MeshData GenerateLathe(const Data& settings) {
    constexpr int kSides = 24;
    settings.AllowOnly({"profile"});
    const std::vector<Data>& profile = settings["profile"].Items();
    if (profile.size() < 2 || std::ranges::any_of(profile, [](const Data& point) { return point.Items().size() != 3; }))
        throw DataError("profile: expected two or more of [z, radius, colour]");
    const auto pointAt = [&](std::size_t i) {
        return Vector2(profile[i].Items()[0].AsFloat(), profile[i].Items()[1].AsFloat());
    };

    MeshData mesh;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // These are pairs of z and radius, not places in the plane.
        const Vector2 from = pointAt(i), to = pointAt(i + 1), slope = (to - from).Normalized();
        const Color32 color = Color32::From(profile[i].Items()[2].AsColor());
        // Each piece has vertices of its own, so normals and colours change sharply at a joint
        // instead of blending.
        mesh.Append(Sheet(kSides, 1, [&](Vector2 uv) {
            const Vector3 outward(std::sin(2 * kPi * uv.x), std::cos(2 * kPi * uv.x), 0);
            const Vector2 point = Mix(from, to, uv.y);
            // The normal is the slope turned by a right angle: a straight piece points outward,
            // and one that widens towards +z leans back towards -z.
            return MeshVertex{outward * point.y + Vector3::Forward() * point.x,
                              outward * slope.x - Vector3::Forward() * slope.y, uv, color};
        }));
    }
    return mesh;
}

MeshData GenerateGround(const Data& settings) {
    settings.AllowOnly({"size"});
    const Vector2 size = settings["size"].AsVector2();
    return Sheet(1, 1, [&](Vector2 uv) {
        return MeshVertex{{(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, Vector3::Up(), uv};
    });
}

} // namespace art
