/*
 * Cuts textured quads to convex shapes described by half-planes, and builds such shapes from
 * outlines. AppendClipped takes each quad through quick tests, then cuts it side by side, and with
 * a feather splits the rest into fading bands and a solid core. Positions, texture coordinates and
 * colours are interpolated together, so a cut does not shift the picture.
 */
#include "engine/ui/draw/Clipping.h"

#include <algorithm>

namespace engine {
namespace {

using Polygon = std::vector<UIVertex>;

constexpr int kSegmentsPerCorner = 12;
constexpr float kShortestSide = 1e-3f;

UIVertex Between(const UIVertex& from, const UIVertex& to, float t) {
    return {Mix(from.position, to.position, t), Mix(from.uv, to.uv, t), Mix(from.color, to.color, t)};
}

// Corners exactly on the line do not count as outside.
bool ReachesOutside(std::span<const UIVertex> corners, const HalfPlane& side) {
    return std::ranges::any_of(corners, [&](const UIVertex& corner) { return side.Depth(corner.position) < 0; });
}

Polygon Cut(const Polygon& polygon, const HalfPlane& side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UIVertex& from = polygon[i];
        const UIVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = side.Depth(from.position);
        const float toDepth = side.Depth(to.position);
        if (fromDepth > 0)
            kept.push_back(from);
        // Depths of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the edge. The divisor cannot be zero,
        // as just one of the two depths is positive.
        if ((fromDepth > 0) != (toDepth > 0))
            kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// Peels the soft band off a polygon that lies inside the shape, one side at a time, and returns the solid core.
Polygon AppendFeather(UIMesh& target, Polygon core, const ClipShape& shape) {
    for (const HalfPlane& side : shape.sides) {
        const HalfPlane inner = side.Inset(shape.feather);
        if (!ReachesOutside(core, inner))
            continue;
        // The core is already cut to the side itself, so this leaves the strip between the side
        // and its inset line.
        Polygon band = Cut(core, inner.Opposite());
        for (UIVertex& corner : band) {
            // The nearest side sets the fade, so bands meet evenly at corners: with a feather of
            // 4, a depth of 1 keeps a quarter of the alpha. The caller ensures that the feather is
            // above zero.
            float depth = shape.feather;
            for (const HalfPlane& other : shape.sides)
                depth = std::min(depth, other.Depth(corner.position));
            corner.color.a *= Clamp01(depth / shape.feather);
        }
        target.AddPolygon(band);
        // Later sides work on the remainder only, so no area is added twice.
        core = Cut(core, inner);
    }
    return core;
}

void AppendClippedQuad(UIMesh& target, const UIQuad& quad, const ClipShape& shape) {
    // A quad that stays clear of the feather of every side is added whole, without cutting.
    const auto touches = [&](const HalfPlane& side) { return ReachesOutside(quad, side.Inset(shape.feather)); };
    // True when no corner has a positive depth, so a single such side hides the whole quad.
    const auto hides = [&](const HalfPlane& side) { return !ReachesOutside(quad, side.Opposite()); };
    if (std::ranges::none_of(shape.sides, touches))
        return target.AddQuad(quad);
    if (std::ranges::any_of(shape.sides, hides))
        return;

    Polygon polygon(quad.begin(), quad.end());
    for (const HalfPlane& side : shape.sides) {
        if (ReachesOutside(polygon, side))
            polygon = Cut(polygon, side);
    }
    if (shape.feather > 0)
        polygon = AppendFeather(target, std::move(polygon), shape);
    target.AddPolygon(polygon);
}

} // namespace

ClipShape ClipShape::Inside(std::span<const Vector2> outline, float feather) {
    float twiceArea = 0;
    // Sums a fan of triangles from the first point. The sign tells the winding; fewer than three
    // points give zero.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        twiceArea += Cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
    // A zero normal with offset 1 has depth -1 everywhere, so this shape contains nothing and
    // hides every quad.
    if (std::abs(twiceArea) < kShortestSide)
        return {{HalfPlane{{}, 1}}, 0};

    ClipShape shape{{}, feather};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // Too short an edge has no dependable direction. Rounded outlines repeat points where the
        // radius uses up a whole side.
        if (edge.Length() < kShortestSide)
            continue;
        // The left of an edge is the inside when the area is positive; for the other winding the
        // normal is turned round.
        const Vector2 left = Vector2(-edge.y, edge.x).Normalized();
        shape.sides.push_back(HalfPlane::Through(outline[i], twiceArea > 0 ? left : -left));
    }
    return shape;
}

bool ClipShape::Contains(Vector2 point) const {
    return std::ranges::all_of(sides, [&](const HalfPlane& side) { return side.Depth(point) >= 0; });
}

std::vector<Vector2> RoundedOutline(const Rect& area, float radius) {
    // A 20 by 10 rectangle limits a radius of 8 to 5; a negative radius becomes 0.
    radius = std::max(0.0f, std::min({radius, area.width / 2, area.height / 2}));
    const Rect centres(area.Min() + Vector2(radius, radius), area.Size() - Vector2(radius, radius) * 2);
    // Sharp corners need one point each, round ones 13, as both ends of the arc are included.
    const int segments = radius > 0 ? kSegmentsPerCorner : 0;

    std::vector<Vector2> outline;
    float startAngle = 0;
    // The corner order must match the start angles, which advance by a quarter turn from 0.
    for (const Vector2 corner : {Vector2(1, 1), Vector2(0, 1), Vector2(0, 0), Vector2(1, 0)}) {
        for (int i = 0; i <= segments; ++i) {
            // Dividing by the constant instead of `segments` avoids 0 / 0 for sharp corners.
            const float angle = startAngle + kPi / 2 * float(i) / kSegmentsPerCorner;
            outline.push_back(centres.At(corner) + Vector2(std::cos(angle), std::sin(angle)) * radius);
        }
        startAngle += kPi / 2;
    }
    return outline;
}

void AppendClipped(UIMesh& target, const UIMesh& source, const ClipShape& shape) {
    for (const UIMesh::Run& run : source.Runs()) {
        // Set for each run, so that cut pieces keep the texture and blending of their source.
        target.UseTexture(run.texture, run.additive);
        for (const UIQuad& quad : source.Quads(run))
            AppendClippedQuad(target, quad, shape);
    }
}

} // namespace engine
