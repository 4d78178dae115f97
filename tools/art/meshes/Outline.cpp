/*
 * Makes polygons from rectangles and circles, cuts circles out or adds them, measures signed
 * distances and splits polygons into triangles. Without and With share Detour and differ in the
 * way round the circle; Between joins two outlines into one that Triangulate can take. Corners
 * must run counter-clockwise: IsEar tells a convex corner by it, and Detour's choice of arc
 * depends on it.
 */
#include "tools/art/meshes/Outline.h"

#include "engine/core/Data.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace art {
namespace {

constexpr float kArcStep = 10 * kDegToRad;
constexpr float kFarAway = std::numeric_limits<float>::max();

/// Both ends included; a negative sweep runs clockwise.
void AppendArc(Outline& outline, Circle circle, float from, float sweep) {
    // Rounding up keeps each step within kArcStep: 45 degrees take 5 steps of 9, which is 6
    // points. At least one step avoids a division by zero for an empty sweep.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kArcStep)));
    for (int step = 0; step <= steps; ++step)
        outline.push_back(circle.At(from + sweep * step / steps));
}

/// The angles about the circle at which a side crosses it, in the side's order.
std::vector<float> Crossings(Vector2 from, Vector2 to, Circle circle) {
    const Vector2 direction = (to - from).Normalized();
    // How far along the side the circle's centre lies, and how far to its side. From (0, 0) to
    // (10, 0) with the centre at (5, 3) and radius 5 they are 5 and -3, so half the chord is 4 and
    // the crossings lie at 1 and 9.
    const float nearest = Dot(circle.centre - from, direction), miss = Cross(circle.centre - from, direction);
    std::vector<float> angles;
    // A side that just touches the circle does not cross it.
    if (std::abs(miss) >= circle.radius)
        return angles;
    const float halfChord = std::sqrt(circle.radius * circle.radius - miss * miss);
    for (const float along : {nearest - halfChord, nearest + halfChord}) {
        const Vector2 spoke = from + direction * along - circle.centre;
        // The start is left out and the end counts, so a crossing right at a corner is not found
        // by both of its sides.
        if (along > 0 && along <= Distance(from, to))
            angles.push_back(std::atan2(spoke.y, spoke.x));
    }
    return angles;
}

/// Follows the outline, but goes round the circle wherever it would go through it.
Outline Detour(Outline outline, Circle circle, bool clockwise) {
    const auto outside = [&](Vector2 corner) { return circle.DistanceTo(corner) > 0; };
    // Starting at a corner outside makes the first crossing an entry, on which the toggling below
    // relies.
    std::rotate(outline.begin(), std::ranges::find_if(outline, outside), outline.end());
    Outline result;
    std::optional<float> entered;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Corners met between entry and exit lie in the circle, and the arc replaces them.
        if (!entered)
            result.push_back(outline[i]);
        for (const float angle : Crossings(outline[i], outline[(i + 1) % outline.size()], circle)) {
            // Entering at pi and leaving at 0 gives a sweep of pi counter-clockwise, through the
            // underside. Less a full turn it is -pi, through the top. On the bottom side of a
            // polygon the first adds the circle and the second bites it out.
            if (entered)
                AppendArc(result, circle, *entered, Repeat(angle - *entered, 2 * kPi) - (clockwise ? 2 * kPi : 0));
            // This carries over to the next sides, so the circle may be entered through one side
            // and left through another.
            entered = entered ? std::nullopt : std::optional(angle);
        }
    }
    return result;
}

// An ear is a strictly convex corner b whose triangle holds no other corner, even on its edge.
// Corners are compared by position, because the slit made by Between repeats two points that must
// not block their own ears.
bool IsEar(const Outline& outline, Vector2 a, Vector2 b, Vector2 c) {
    const auto inTheWay = [&](Vector2 p) {
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, inTheWay);
}

} // namespace

// A negative margin shrinks the rectangle; OutlineOf finds the centres of its corner arcs that
// way.
Rect Grown(Rect rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// Measures to a rectangle shrunk by the corner radius, then takes the radius off. For a sharp 4 by
// 2 rectangle, a point 5 to the right of the centre has x = 3 and y = -1, so 3; the centre has -2
// and -1, so -1.
float DistanceToRect(Vector2 point, Rect rect, float cornerRadius) {
    const Vector2 offset = point - rect.Center();
    const float x = std::abs(offset.x) - rect.width / 2 + cornerRadius;
    const float y = std::abs(offset.y) - rect.height / 2 + cornerRadius;
    return Vector2(std::max(x, 0.0f), std::max(y, 0.0f)).Length() + std::min(std::max(x, y), 0.0f) - cornerRadius;
}

float DistanceToOutline(Vector2 point, const Outline& outline) {
    float nearest = kFarAway;
    bool inside = false;
    // Starting from the last corner includes the closing side. The outline must not be empty.
    Vector2 from = outline.back();
    for (const Vector2 to : outline) {
        const Vector2 side = to - from, offset = point - from;
        // Clamping keeps the nearest point on the side itself, and squares are compared so that
        // one root at the end is enough.
        nearest = std::min(nearest, (offset - side * Clamp01(Dot(offset, side) / side.SqrLength())).SqrLength());
        // Counts the sides that cross the point's height to its right; an odd count means inside.
        // The uneven comparison keeps a corner at exactly that height from counting twice.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(side, offset) > 0) == (side.y > 0))
            inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Outline OutlineOf(Rect rect, float cornerRadius) {
    Outline outline;
    float angle = 0;
    // The corners go counter-clockwise from the one at (1, 1), in step with the angle at which
    // each arc starts.
    for (const Vector2 corner : {Vector2(1, 1), Vector2(0, 1), Vector2(0, 0), Vector2(1, 0)}) {
        if (cornerRadius > 0)
            AppendArc(outline, {Grown(rect, -cornerRadius).At(corner), cornerRadius}, angle, kPi / 2);
        else
            outline.push_back(rect.At(corner));
        angle += kPi / 2;
    }
    return outline;
}

Outline OutlineOf(Circle circle) {
    Outline outline;
    AppendArc(outline, circle, 0, 2 * kPi);
    // A full turn ends where it began, and that corner must not be there twice.
    outline.pop_back();
    return outline;
}

Outline Without(const Outline& outline, Circle circle) {
    return Detour(outline, circle, true);
}

Outline With(const Outline& outline, Circle circle) {
    return Detour(outline, circle, false);
}

// The slit joins the first outer corner to the inner corner nearest to it. The inner outline is
// walked backwards, so the space between stays on the left. Both ends of the slit appear twice:
// two squares give 4 + 1 + 5 = 10 corners.
Outline Between(const Outline& outer, const Outline& inner) {
    const auto nearest = std::ranges::min_element(inner, {}, [&](Vector2 p) { return Distance(p, outer.front()); });
    const auto start = static_cast<std::size_t>(nearest - inner.begin());
    Outline ring = outer;
    ring.push_back(outer.front());
    for (std::size_t step = 0; step <= inner.size(); ++step)
        ring.push_back(inner[(start + inner.size() - step) % inner.size()]);
    return ring;
}

// The ear with the shortest cut goes first, which keeps slivers few.
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    // Each round cuts off one corner, so n corners give n - 2 triangles, and fewer than three give
    // none.
    while (left.size() >= 3) {
        std::array<std::size_t, 3> best{};
        float shortest = kFarAway;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::array ear{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
            const float cut = Distance(outline[ear[0]], outline[ear[2]]);
            if (cut < shortest && IsEar(outline, outline[ear[0]], outline[ear[1]], outline[ear[2]])) {
                best = ear;
                shortest = cut;
            }
        }
        if (shortest == kFarAway)
            throw DataError("the outline crosses itself");
        triangles.push_back(best);
        // The indices left over still refer to the whole outline, so nothing is renumbered.
        std::erase(left, best[1]);
    }
    return triangles;
}

} // namespace art
