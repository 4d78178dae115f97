/*
 * Turns a node's position, rotation and world scale into the lines and solids that mark it while
 * it is selected. Box corners come from BoxPoint, are gathered by FaceAt and joined up by
 * DrawFaceOutline, so the cube, line and quad aids share one geometry. Each OnDrawGizmosSelected
 * sets its colour before it draws; the static helpers leave the colour alone, so their caller has
 * to set it first.
 */
#include "samples/devtools/DrawingAids.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <array>
#include <cmath>
#include <numbers>

namespace billiards::samples {
namespace {

using BoxFace = std::array<Vector3, 4>;

/// The point of the node's box at these multiples of its half-extents.
Vector3 BoxPoint(const Node& node, float right, float up, float forward) {
    // A multiple of 1 reaches a face and 0 stays in the middle: at world scale (2, 4, 6) the
    // multiples (1, -1, 0) give the local offset (1, -2, 0), which then turns with the node.
    const Vector3 half = node.WorldScale() / 2;
    return node.Position() + node.Rotation() * Vector3(half.x * right, half.y * up, half.z * forward);
}

// The corners go round the face in order, so neighbours in the array share an edge;
// DrawFaceOutline relies on that.
BoxFace FaceAt(const Node& node, float forward) {
    return {BoxPoint(node, 1, 1, forward), BoxPoint(node, -1, 1, forward), BoxPoint(node, -1, -1, forward),
            BoxPoint(node, 1, -1, forward)};
}

void DrawFaceOutline(Gizmos& gizmos, const BoxFace& face) {
    // The remainder closes the outline: corner 3 joins corner (3 + 1) % 4 = 0.
    for (std::size_t corner = 0; corner < face.size(); ++corner)
        gizmos.DrawLine(face[corner], face[(corner + 1) % face.size()]);
}

void DrawBackwardLine(Gizmos& gizmos, const Node& node) {
    // Two half-extents are one whole z scale, so half of the line sticks out behind the box.
    gizmos.DrawLine(node.Position(), BoxPoint(node, 0, 0, -2));
}

float AidRadius(const Node& node) {
    return node.WorldScale().x / 2;
}

} // namespace

void GizmosCircle::Describe(Fields& fields) {
    fields.Add("nodeCounts", nodeCounts);
}

void GizmosCircle::OnDrawGizmosSelected(Gizmos& gizmos) const {
    const Node& node = GetNode();
    // Index 0 lies along forward; with 12 segments index 3 is a quarter turn and lies along right.
    // Index nodeCounts is a full turn, which closes the circle.
    const auto corner = [&](int index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(nodeCounts);
        return node.Position() + (node.Right() * std::sin(angle) + node.Forward() * std::cos(angle)) * AidRadius(node);
    };
    gizmos.SetColor({0, 1, 1});
    for (int segment = 0; segment < nodeCounts; ++segment)
        gizmos.DrawLine(corner(segment), corner(segment + 1));
}

void GizmosCube::DrawGizmosCube(Gizmos& gizmos, const Node& node) {
    const BoxFace front = FaceAt(node, 1);
    const BoxFace back = FaceAt(node, -1);
    DrawFaceOutline(gizmos, front);
    DrawFaceOutline(gizmos, back);
    // The same index means the same right and up in both faces, so these are the four edges along
    // forward.
    for (std::size_t corner = 0; corner < front.size(); ++corner)
        gizmos.DrawLine(front[corner], back[corner]);
}

void GizmosCube::OnDrawGizmosSelected(Gizmos& gizmos) const {
    gizmos.SetColor(Color::White());
    DrawGizmosCube(gizmos, GetNode());
}

void GizmosLine::DrawGizmosQuad(Gizmos& gizmos, const Node& node) {
    gizmos.DrawLine(BoxPoint(node, 1, 0, 0), BoxPoint(node, -1, 0, 0));
    DrawBackwardLine(gizmos, node);
}

void GizmosLine::OnDrawGizmosSelected(Gizmos& gizmos) const {
    gizmos.SetColor({0, 0, 1});
    DrawGizmosQuad(gizmos, GetNode());
}

void GizmosNode::OnDrawGizmosSelected(Gizmos& gizmos) const {
    gizmos.SetColor(Color::Hex(0xFFEB04));
    gizmos.DrawWireSphere(GetNode().Position(), AidRadius(GetNode()));
}

void GizmosQuad::DrawGizmosQuad(Gizmos& gizmos, const Node& node) {
    DrawFaceOutline(gizmos, FaceAt(node, 0));
    DrawBackwardLine(gizmos, node);
}

void GizmosQuad::OnDrawGizmosSelected(Gizmos& gizmos) const {
    const Vector3 scale = GetNode().WorldScale();
    gizmos.SetColor({0, 1, 0});
    // The node's y scale becomes the depth along world z, and no rotation is passed.
    gizmos.DrawCube(GetNode().Position(), {scale.x, 0, scale.y});
}

void GizmosSphere::OnDrawGizmosSelected(Gizmos& gizmos) const {
    gizmos.SetColor({1, 0, 0});
    gizmos.DrawSphere(GetNode().Position(), AidRadius(GetNode()));
}

} // namespace billiards::samples
