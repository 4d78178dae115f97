#include "tools/art/meshes/Shapes.h"

namespace art {

MeshData Sheet(int columns, int rows, const std::function<MeshVertex(Vector2)>& vertexAt) {
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.vertices.push_back(vertexAt({static_cast<float>(column) / columns, static_cast<float>(row) / rows}));
            if (row == 0 || column == 0)
                continue;
            const auto top = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
            const std::uint32_t bottom = top - columns - 1;
            mesh.indices.insert(mesh.indices.end(), {bottom - 1, top - 1, top, bottom - 1, top, bottom});
        }
    }
    return mesh;
}

Vector3 SphereDirection(Vector2 uv) {
    const float longitude = (uv.x - 0.5f) * 2 * kPi, latitude = (uv.y - 0.5f) * kPi;
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), -std::cos(longitude) * std::cos(latitude)};
}

MeshData GenerateSphere(const Data& settings) {
    constexpr int kMeridians = 32;
    settings.AllowOnly({"radius"});
    const float radius = settings["radius"].AsFloat();
    return Sheet(kMeridians, kMeridians / 2, [&](Vector2 uv) {
        return MeshVertex{SphereDirection(uv) * radius, SphereDirection(uv), uv};
    });
}

MeshData GenerateGround(const Data& settings) {
    settings.AllowOnly({"size"});
    const Vector2 size = settings["size"].AsVector2();
    return Sheet(1, 1, [&](Vector2 uv) {
        return MeshVertex{{(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, Vector3::Up(), uv};
    });
}

} // namespace art
