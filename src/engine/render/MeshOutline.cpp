/*
 * Finds the edges where a mesh's surface turns away from the eye and lays a fading strip along
 * them. The constructor does the work that does not depend on the view: it pairs each triangle's
 * side with the normal of the triangle beyond it. Trace then tests those pairs against one view
 * and builds the strips, working out directions in view space and storing positions in the mesh's
 * own space. Both must be given the same mesh, as the edges hold indices into its vertices.
 */
#include "engine/render/MeshOutline.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

/// Gives vertices that lie in one place one number, so that a seam of the texture or the normals is no rim.
std::vector<std::uint32_t> NumberPlaces(const Mesh& mesh) {
    constexpr float kStepsToTheRadius = 1e5f;
    // Positions are rounded to a grid of a hundred-thousandth of the radius. The lower bound
    // avoids dividing by zero when the radius is 0.
    const float scale = kStepsToTheRadius / std::max(mesh.Radius(), 1e-9f);
    std::map<std::array<long, 3>, std::uint32_t> known;
    std::vector<std::uint32_t> places;
    for (const MeshVertex& vertex : mesh.Geometry().vertices) {
        const Vector3 steps = vertex.position * scale;
        const std::array key{std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
        places.push_back(known.try_emplace(key, known.size()).first->second);
    }
    return places;
}

/// Unlike Normalized, this keeps the direction of the tiny cross products of small triangles.
Vector3 DirectionOf(Vector3 vector) {
    const float length = vector.Length();
    return length > 0 ? vector / length : Vector3();
}

} // namespace

MeshOutline::MeshOutline(const Mesh& mesh) : m_edges(mesh.SubmeshCount()) {
    const std::vector<MeshVertex>& vertices = mesh.Geometry().vertices;
    const std::vector<std::uint32_t> places = NumberPlaces(mesh);
    std::map<std::pair<std::uint32_t, std::uint32_t>, Vector3> normalAlong;
    for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
        const auto indices = mesh.SubmeshIndices(submesh);
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const std::uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
            // With two corners in one place, the triangle has no area and no normal.
            if (places[a] == places[b] || places[b] == places[c] || places[c] == places[a])
                continue;
            const Vector3 corner = vertices[a].position;
            const Vector3 normal = DirectionOf(Cross(vertices[b].position - corner, vertices[c].position - corner));
            for (const Edge& edge : {Edge{a, b, c, normal}, Edge{b, c, a, normal}, Edge{c, a, b, normal}}) {
                m_edges[submesh].push_back(edge);
                // Keyed by direction: the neighbour runs along the shared side the other way, so
                // its normal is found under the swapped pair.
                normalAlong[{places[edge.from], places[edge.to]}] = normal;
            }
        }
    }
    // This needs a second pass, because the neighbour may come later or belong to another submesh.
    // Where there is none, the map supplies a zero normal.
    for (std::vector<Edge>& edges : m_edges) {
        for (Edge& edge : edges)
            edge.neighbourNormal = normalAlong[{places[edge.to], places[edge.from]}];
        // Both sides of a flat edge turn away together, so it is never an outline. A cube's 36
        // sides shrink to 24 as the diagonals go.
        std::erase_if(edges, [](const Edge& edge) { return NearlyEqual(edge.normal, edge.neighbourNormal); });
    }
}

void MeshOutline::Trace(const Mesh& mesh, int submesh, bool doubleSided, const View& view, MeshData& fringe) const {
    constexpr float kEdgeOn = 1e-5f;
    const std::vector<MeshVertex>& vertices = mesh.Geometry().vertices;
    const Matrix4 viewToLocal = view.localToView.AffineInverse();
    const auto inView = [&](std::uint32_t index) { return view.localToView.TransformPoint(vertices[index].position); };
    const auto rayTo = [&](Vector3 point) { return view.orthographic ? Vector3::Forward() : point; };

    fringe.vertices.clear();
    fringe.indices.clear();
    for (const Edge& edge : m_edges[submesh]) {
        // The last column of the inverse is the eye's position in the mesh's space; an
        // orthographic view has one direction for all points.
        const Vector3 toEye =
            view.orthographic ? -viewToLocal.Column(2) : viewToLocal.Column(3) - vertices[edge.from].position;
        const bool shown = Dot(edge.normal, toEye) > kEdgeOn || (doubleSided && edge.neighbourNormal == Vector3());
        // A zero neighbour normal gives 0 here, so an open border counts as turned away.
        if (!shown || Dot(edge.neighbourNormal, toEye) > kEdgeOn)
            continue;

        const Vector3 from = inView(edge.from);
        Vector3 outward = DirectionOf(Cross(inView(edge.to) - from, rayTo(from)));
        // The cross product may point either way; the strip must lead away from the triangle's
        // third corner.
        if (Dot(outward, inView(edge.opposite) - from) > 0)
            outward = -outward;
        const auto first = static_cast<std::uint32_t>(fringe.vertices.size());
        for (const std::uint32_t end : {edge.from, edge.to}) {
            const Vector3 point = inView(end);
            MeshVertex vertex = vertices[end];
            // A pixel's width further off, so that a surface which goes on flush with this one hides the fringe.
            vertex.position += viewToLocal.TransformVector(rayTo(point) * view.pixelWidth);
            fringe.vertices.push_back(vertex);
            // Scaling by depth keeps the strip one pixel wide: at depth 10 and a pixelWidth of
            // 0.002 it is 0.02 wide.
            vertex.position += viewToLocal.TransformVector(outward * (rayTo(point).z * view.pixelWidth));
            vertex.color.a = 0;
            fringe.vertices.push_back(vertex);
        }
        fringe.indices.insert(fringe.indices.end(), {first + 2, first, first + 1, first + 2, first + 1, first + 3});
    }
}

} // namespace engine
