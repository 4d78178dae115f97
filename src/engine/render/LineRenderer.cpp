/*
 * Turns a row of points into a ribbon of triangles that faces the camera and fades out at both
 * edges. LineRenderer brings its stored points into world space and passes them with its style to
 * AddLine, which also takes points from elsewhere. For each point AddLine gets a sideways
 * direction from Mitre and lays a row of four vertices across the line; StripIndices then joins
 * each row to the next.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {
namespace {

/// The vertices across the line at one point: clear, solid, solid, clear.
constexpr std::uint32_t kAcross = 4;

/// From the middle of a line of width 2 to its edge, at a point between two segments.
Vector3 Mitre(Vector3 incoming, Vector3 outgoing, Vector3 view) {
    // Dividing by the cosine of half the turn keeps the width through a corner: a right angle
    // gives 1 / 0.707, so the edge lies 1.41 out. The limit of 0.5 stops sharper corners at 2.
    constexpr float kSharpestCosine = 0.5f;
    const Vector3 before = Cross(incoming.Normalized(), view).Normalized();
    const Vector3 after = Cross(outgoing.Normalized(), view).Normalized();
    const Vector3 mean = (before + after).Normalized();
    // The line doubles straight back, so the two sides cancel out.
    if (mean == Vector3())
        return after;
    // At an open end one direction is zero and so is its dot product; the other, 1, then wins.
    return mean / std::max({Dot(mean, before), Dot(mean, after), kSharpestCosine});
}

std::vector<std::uint32_t> StripIndices(std::uint32_t points, std::uint32_t segments) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t segment = 0; segment < segments; ++segment) {
        for (std::uint32_t lane = 0; lane + 1 < kAcross; ++lane) {
            // The remainder closes a loop: with 3 points, segment 2 joins row 2 to row 0.
            const std::uint32_t from = segment * kAcross + lane, to = (segment + 1) % points * kAcross + lane;
            indices.insert(indices.end(), {from, to, to + 1, from, to + 1, from + 1});
        }
    }
    return indices;
}

} // namespace

void LineRenderer::SetWidth(float start, float end) {
    m_style.startWidth = start;
    m_style.endWidth = end;
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("points", m_points);
    fields.Add("color", m_style.color);
    fields.Add("startWidth", m_style.startWidth);
    fields.Add("endWidth", m_style.endWidth);
    fields.Add("worldSpace", m_worldSpace);
    fields.Add("loop", m_style.loop);
    fields.Add("depthTest", m_style.depthTest);
}

std::vector<Vector3> LineRenderer::DistinctWorldPoints() const {
    std::vector<Vector3> points;
    for (const Vector3 point : m_points) {
        const Vector3 world = m_worldSpace ? point : GetNode().TransformPoint(point);
        // Compared with the last point kept, since a segment of no length has no direction.
        if (points.empty() || !NearlyEqual(world, points.back()))
            points.push_back(world);
    }
    return points;
}

void LineRenderer::Draw(const Camera& camera, DrawList& list) const {
    AddLine(list, camera, DistinctWorldPoints(), m_style);
}

void AddLine(DrawList& list, const Camera& camera, std::span<const Vector3> points, const LineStyle& style) {
    const auto count = static_cast<std::uint32_t>(points.size());
    if (count < 2)
        return;

    std::vector<BatchVertex> vertices;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vector3 point = points[i];
        // An open end is its own neighbour, which gives Mitre a zero direction. Adding count first
        // keeps the unsigned index from wrapping at i = 0.
        const Vector3 previous = i > 0 || style.loop ? points[(i + count - 1) % count] : point;
        const Vector3 next = i + 1 < count || style.loop ? points[(i + 1) % count] : point;
        const Vector3 view =
            camera.IsOrthographic() ? camera.GetNode().Forward() : (point - camera.GetNode().Position()).Normalized();
        const Vector3 side = Mitre(point - previous, next - point, view);

        // Each edge fades over one pixel; a line thinner than that gets fainter instead.
        const float width =
            Mix(style.startWidth, style.endWidth, static_cast<float>(i) / static_cast<float>(count - 1));
        const float pixel = std::max(camera.PixelWidthAt(camera.DistanceTo(point)), 1e-6f);
        // The fade straddles the true edge: for a width of 4 and a pixel of 1 it runs from 1.5 to
        // 2.5 off the middle. For a width of 0.25, inner is 0 and the alpha falls to a quarter.
        const float inner = std::max(width - pixel, 0.0f) / 2, outer = inner + pixel;
        const Color32 solid = Color32::Premultiplied(style.color.WithAlpha(style.color.a * Clamp01(width / pixel)));
        const Color32 clear{0, 0, 0, 0};
        vertices.insert(vertices.end(), {{point - side * outer, {}, clear},
                                         {point - side * inner, {}, solid},
                                         {point + side * inner, {}, solid},
                                         {point + side * outer, {}, clear}});
    }
    list.AddTriangles({.depthTest = style.depthTest}, vertices, StripIndices(count, style.loop ? count : count - 1));
}

} // namespace engine
