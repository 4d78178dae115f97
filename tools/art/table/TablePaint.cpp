/*
 * Paints a table seen from above, one point of the canvas at a time. TablePainter::ColorAt finds
 * the nearest pocket once, then blends cloth, rail and pit by how far the point lies from their
 * edges, and each of those blends its own smaller parts in the same way. Distances are negative
 * inside a shape. Raised parts are described by a height function, whose slope gives the light on
 * them. The painter changes nothing while painting, so the points do not depend on one another.
 */
#include "tools/art/table/TablePaint.h"

#include "tools/art/pictures/Cloth.h"
#include "tools/art/table/Surfaces.h"
#include "tools/art/table/TablePlan.h"

#include <algorithm>

namespace art {
namespace {

constexpr Color kChalk = Color::Hex(0xf4f8ff);
constexpr Color kPearl = Color::Hex(0xfff8ea);

// In metres on the pool table; TablePlan::scale enlarges them.
constexpr float kLinerWidth = 0.0085f;
constexpr float kCornerCapReach = 0.056f;
constexpr float kCornerCapShift = 0.022f;
constexpr float kMiddleCapReach = 0.031f;
constexpr float kBeadWidth = 0.011f;
constexpr float kRailRounding = 0.024f;
constexpr float kInlayFromEdge = 0.024f;
// Half the sight's diagonals, along and across the rail: a diamond is 17 mm long and 24 mm across.
constexpr Vector2 kSightSize{0.0085f, 0.012f};
/// Sights divide the long side into eight and the short side into four.
constexpr Vector2 kSightDivisions{8, 4};

/// A place on a rail: along it from the middle of the table, and across it from its inner edge.
struct RailPlace {
    float along = 0, across = 0;
    bool longSide = false;
    unsigned board = 0;
};

class TablePainter {
public:
    TablePainter(const TablePlan& plan, const Data& settings)
        : m_plan(plan), m_unit(plan.scale),
          m_pixel(1 / settings["pixelsPerMetre"].AsFloat()), m_cloth{Pair(settings["cloth"])[0],
                                                                     Pair(settings["cloth"])[1], plan.play.Size(),
                                                                     2 * m_pixel},
          m_wood(Pair(settings["wood"])), m_metal(settings["metal"].AsColor()), m_liner(settings["liner"].AsColor()) {}

    // The cloth and the rail are worked out only where they show, and both along the seam between
    // them. The pit comes last, because a pocket cuts into either.
    Color ColorAt(Vector2 point) const {
        const Circle pocket = m_plan.NearestPocket(point);
        const float onRail = Cover(-DistanceToRect(point, m_plan.bed));
        Color color = onRail < 1 ? ClothAt(point, pocket) : Color::Black();
        if (onRail > 0)
            color = Mix(color, RailAt(point, pocket), onRail);
        const float inPit = Cover(pocket.DistanceTo(point));
        return inPit > 0 ? Mix(color, PitAt(point, pocket), inPit) : color;
    }

private:
    static std::array<Color, 2> Pair(const Data& colors) {
        if (colors.Items().size() != 2)
            throw DataError("expected [light, dark]");
        return {colors.Items()[0].AsColor(), colors.Items()[1].AsColor()};
    }

    // Turns a signed distance into a share from 0 to 1. The softness is measured in pixels, so
    // edges stay equally smooth at any resolution.
    float Cover(float distance) const { return Coverage(distance, 1.4f * m_pixel); }
    /// 1 at an edge, dying away over about `width` of the pool table's metres.
    float Near(float distance, float width) const { return std::exp(-std::max(distance, 0.0f) / (width * m_unit)); }

    // The markings get the bed's light, then the cushion covers them. The darkening round the
    // pocket comes last so that it falls on bed and cushion alike.
    Color ClothAt(Vector2 point, Circle pocket) const {
        const Color cloth = m_cloth.ColorAt(point - m_plan.play.Center());
        const float toCushion = m_plan.DistanceToCushions(point);
        Color color = Shaded(Mix(cloth, kChalk, MarkingsAt(point)), BedLight(point, toCushion));
        if (const float onCushion = Cover(toCushion); onCushion > 0)
            color = Mix(color, CushionAt(point, cloth), onCushion);
        return Shaded(color, 1 - 0.55f * Near(pocket.DistanceTo(point), 0.005f));
    }

    float BedLight(Vector2 point, float toCushion) const {
        // A point is in shadow if the spot 11 mm from it towards the lamp lies under a cushion.
        // The edges below run downwards: the shadow starts where that spot is 12 mm short of the
        // cushion and is full where it is 8 mm inside.
        const float toCaster = m_plan.DistanceToCushions(point + kTowardsLamp * (0.011f * m_unit));
        const float shadow = SmoothStep(0.012f * m_unit, -0.008f * m_unit, toCaster);
        return (1 - 0.3f * shadow) * (1 - 0.42f * Near(toCushion, 0.007f)) * (1 - 0.16f * Near(toCushion, 0.05f));
    }

    Color CushionAt(Vector2 point, Color cloth) const {
        const auto depthAt = [&](Vector2 at) {
            // At this floor the relief below is exactly 0, so the rounding begins one pixel in
            // front of the face.
            float depth = -m_pixel;
            for (const Outline& cushion : m_plan.cushions)
                depth = std::max(depth, DepthBehindFace(at, cushion));
            return depth;
        };
        const auto relief = [&](Vector2 at) {
            return 0.006f * m_unit * RoundedEdge(depthAt(at) + m_pixel, 0.016f * m_unit);
        };
        const float slope = 0.2f * Dot(NormalOf(relief, point, m_pixel).XY(), kTowardsLamp);
        const float toRail = -DistanceToRect(point, m_plan.bed);
        const float light = (0.84f + slope + 0.34f * Near(depthAt(point), 0.018f)) * (1 - 0.6f * Near(toRail, 0.006f));
        // The nap stands up along the nose, and shines.
        return Mix(Shaded(Mix(cloth, m_cloth.lit, 0.25f), light), kChalk, 0.24f * Near(depthAt(point), 0.0032f));
    }

    /// From the nose and the jaws only: the back lies flush against the rail.
    static float DepthBehindFace(Vector2 point, const Outline& cushion) {
        // Sides 0, 1 and 2 are the right jaw, the nose and the left jaw, in the order
        // CushionOutline gives the corners. The cross product is positive behind a side, so the
        // smallest of the three is the depth behind the nearest face, and negative in front of
        // any.
        const auto behind = [&](int side) {
            return Cross((cushion[side + 1] - cushion[side]).Normalized(), point - cushion[side]);
        };
        return std::min({behind(0), behind(1), behind(2)});
    }

    /// How much chalk lies on the cloth.
    float MarkingsAt(Vector2 point) const {
        const billiards::TableMeasures& table = m_plan.measures;
        // The width is set in pixels, about 2.2 across, while the spots below have a size in
        // metres.
        const auto line = [&](float distance) { return Cover(std::abs(distance) - 1.1f * m_pixel); };
        const auto spot = [&](billiards::TablePoint at) {
            return Cover(Distance(point, OnPlan(at)) - 0.0055f * m_unit);
        };
        // Taking the maximum, here and below, keeps chalk from adding up where a spot lies on a
        // line.
        float chalk = std::max(line(point.x - table.breakLineX), spot(table.rackSpot));
        if (table.kind == billiards::TableKind::Pool)
            return 0.3f * std::max(chalk, spot(table.startSpot));

        const Circle d{{table.breakLineX, table.centreLineZ}, billiards::kSnookerDRadius};
        if (point.x < table.breakLineX)
            chalk = std::max(chalk, line(d.DistanceTo(point)));
        for (const billiards::TablePoint at : billiards::kColourSpots)
            chalk = std::max(chalk, spot(at));
        return 0.55f * chalk;
    }

    RailPlace PlaceOnRail(Vector2 point) const {
        const Vector2 offset = point - m_plan.bed.Center();
        // How far the point is past the bed's edge on each axis. The larger one picks the rail,
        // which mitres the corners at 45 degrees.
        const Vector2 beyond = Vector2(std::abs(offset.x), std::abs(offset.y)) - m_plan.bed.Size() / 2;
        // Each half of a long rail is a board of its own, with seeds 0, 20, 40 and 60. Timber adds
        // up to 13 to a seed, so steps of 20 keep the boards from sharing one.
        const unsigned quarter = (offset.x > 0 ? 1 : 0) + (offset.y > 0 ? 2 : 0);
        return beyond.y > beyond.x ? RailPlace{offset.x, beyond.y, true, 20 * quarter}
                                   : RailPlace{offset.y, beyond.x, false, offset.x > 0 ? 100u : 120u};
    }

    float InsideFrame(Vector2 point) const { return -DistanceToRect(point, m_plan.frame, m_plan.cornerRadius); }

    // Painted from the bottom up: wood with a dark crease beside the casting, the casting, then
    // the liner. The frame's outer edge darkens whatever lies there.
    Color RailAt(Vector2 point, Circle pocket) const {
        const float toCap = DistanceToCap(point, pocket);
        Color color = Shaded(WoodAt(point), 1 - 0.6f * Near(toCap, 0.003f));
        if (const float onCap = Cover(toCap); onCap > 0)
            color = Mix(color, CapAt(point, pocket), onCap);
        if (const float onLiner = Cover(pocket.DistanceTo(point) - kLinerWidth * m_unit); onLiner > 0)
            color = Mix(color, LinerAt(point, pocket), onLiner);
        return Shaded(color, 1 - 0.55f * Near(InsideFrame(point), 0.002f));
    }

    Color WoodAt(Vector2 point) const {
        // Both edges are rounded, and the last term adds a slight crown that fades towards either
        // edge. Midway on the pool table's 81 mm rail it adds about 4 mm.
        const auto relief = [&](Vector2 at) {
            const float outer = InsideFrame(at) + m_pixel, inner = DistanceToRect(at, m_plan.bed) + m_pixel;
            return m_unit * (0.017f * RoundedEdge(outer, kRailRounding * m_unit) +
                             0.004f * RoundedEdge(inner, 0.009f * m_unit)) +
                   0.2f * outer * inner / (outer + inner);
        };
        const RailPlace place = PlaceOnRail(point);
        // Dividing by the unit brings the place back to the pool table's size, so the snooker
        // table's grain is enlarged with its joinery.
        Color wood = Timber(m_wood[0], m_wood[1], Vector2(place.along, place.across) / m_unit, place.board);
        const float toInlay = std::abs(std::max(InsideFrame(point), 0.0f) - kInlayFromEdge * m_unit);
        wood = Mix(wood, Color::Hex(0xe2b877), 0.5f * Cover(toInlay - 0.7f * m_pixel));

        // A share of the frame's width: the factor below is 1.22 at the centre of the table and
        // 0.87 at the middle of a short end.
        const float fromLamp = Distance(point, m_plan.frame.Center()) / m_plan.frame.width;
        const Vector3 normal = NormalOf(relief, point, m_pixel);
        return WithSight(Varnished(Shaded(wood, 1.22f - 0.7f * fromLamp), normal, 1), place);
    }

    /// A diamond of mother-of-pearl; a round one on the snooker table.
    Color WithSight(Color wood, RailPlace place) const {
        // The remainder measures to the nearest sight on either side: with a pitch of 0.3, 0.35
        // along gives 0.05 and 0.25 gives -0.05.
        const float pitch =
            place.longSide ? m_plan.play.width / kSightDivisions.x : m_plan.play.height / kSightDivisions.y;
        // The middle of what the rounded outer edge leaves flat. On the pool table that is 40.5 -
        // 12 + 2 = 30.5 mm from the bed.
        const float middle = (m_plan.frame.width - m_plan.bed.width) / 4 - kRailRounding * m_unit / 2 + 0.002f;
        const Vector2 offset = Vector2(std::remainder(place.along, pitch), place.across - middle) / m_unit;
        // The sum in brackets is 0 on the diamond's edge but has no unit. The factor makes it a
        // true distance in metres, about -6.9 mm at the centre, so that it can be softened like
        // the others.
        const float diamond = (std::abs(offset.x) / kSightSize.x + std::abs(offset.y) / kSightSize.y - 1) *
                              kSightSize.x * kSightSize.y / kSightSize.Length();
        const bool round = m_plan.measures.kind == billiards::TableKind::Snooker;
        const float distance = (round ? offset.Length() - 0.8f * kSightSize.x : diamond) * m_unit;
        const Color pearl = Mix(kPearl, Color::Hex(0xb9c6d6), SmoothStep(-0.004f, 0.01f, offset.x + offset.y / 2));
        return Mix(Shaded(wood, 1 - 0.55f * Near(distance, 0.0016f)), pearl, Cover(distance));
    }

    /// The casting round a pocket, which spans the rail.
    float DistanceToCap(Vector2 point, Circle pocket) const {
        // A middle pocket is known by lying within its own radius of the table's centre line.
        const bool middle = std::abs(pocket.centre.x - m_plan.play.Center().x) < pocket.radius;
        const float reach = (middle ? kMiddleCapReach : kCornerCapReach) * m_unit;
        const Vector2 offset = pocket.centre - m_plan.play.Center();
        // A diagonal with 1 on each axis, not a unit vector, so a corner casting moves by the
        // whole shift both ways.
        const Vector2 outward(std::copysign(1.0f, offset.x), std::copysign(1.0f, offset.y));
        const Vector2 centre = middle ? pocket.centre : pocket.centre + outward * (kCornerCapShift * m_unit);
        return Circle{centre, pocket.radius + reach}.DistanceTo(point);
    }

    Color CapAt(Vector2 point, Circle pocket) const {
        // The bead rises from the liner and is back at 0 after 11 mm, where the groove is drawn.
        // The last term lowers the casting with the square of the distance from the pocket, by 11
        // mm at 0.1 m on the pool table. The added pixel keeps the division from meeting zero.
        const auto relief = [&](Vector2 at) {
            const float outer = std::max(InsideFrame(at), 0.0f) + m_pixel;
            const float hole = std::max(pocket.DistanceTo(at) - kLinerWidth * m_unit, 0.0f) + m_pixel;
            const float ends = std::min(-DistanceToCap(at, pocket), DistanceToRect(at, m_plan.bed)) + m_pixel;
            const float bead = std::sin(kPi * Clamp01(hole / (kBeadWidth * m_unit)));
            return m_unit * (0.008f * RoundedEdge(outer, 0.016f * m_unit) + 0.0022f * bead +
                             0.003f * RoundedEdge(ends, 0.006f * m_unit)) +
                   0.3f * outer * hole / (outer + hole) - 1.1f * (at - pocket.centre).SqrLength() / m_unit;
        };
        const float fromHole = pocket.DistanceTo(point) - kLinerWidth * m_unit;
        const float groove = Near(std::abs(fromHole - kBeadWidth * m_unit), 0.0012f);
        return Shaded(Polished(m_metal, NormalOf(relief, point, 2.5f * m_pixel)), 1 - 0.55f * groove);
    }

    Color LinerAt(Vector2 point, Circle pocket) const {
        // Runs from -1 at the pocket's rim to 1 at the liner's outer edge, so the normal leans
        // inwards, stands upright halfway and leans outwards. At full tilt, 0.8, its upward part
        // is 0.6, which keeps its length at 1.
        const float outward = Clamp(2 * pocket.DistanceTo(point) / (kLinerWidth * m_unit) - 1, -1, 1);
        const Vector2 tilt = (point - pocket.centre).Normalized() * (0.8f * outward);
        return Varnished(m_liner, Vector3(tilt, std::sqrt(1 - tilt.SqrLength())), 0.6f);
    }

    /// The wall on the far side from the table's middle catches the light; the bottom is lost in the dark.
    Color PitAt(Vector2 point, Circle pocket) const {
        const Vector2 spoke = (point - pocket.centre) / pocket.radius;
        const Vector2 away = (pocket.centre - m_plan.play.Center()).Normalized();
        // The shift makes the length 1.26 at the far rim, where the wall shows almost fully, and
        // 0.74 at the near one, where little of it does.
        const float wall = SmoothStep(0.55f, 1.3f, (spoke + away * 0.26f).Length());
        const float underRim = 1 - 0.75f * SmoothStep(0.86f, 1, spoke.Length());
        const float lit = 0.8f - 0.3f * Dot(spoke, kTowardsLamp);
        return Mix(Color::Hex(0x010102), Shaded(m_liner, 1.5f), wall * underRim * lit);
    }

    const TablePlan& m_plan;
    // These must stay ahead of m_cloth: members are initialised in the order they are declared,
    // and the cloth's initialiser reads m_pixel.
    float m_unit, m_pixel;
    Cloth m_cloth;
    std::array<Color, 2> m_wood;
    Color m_metal, m_liner;
};

} // namespace

Bitmap GenerateTablePaint(const Data& settings) {
    settings.AllowOnly({"table", "pixelsPerMetre", "cloth", "wood", "metal", "liner"});
    const TablePlan plan = TablePlan::Named(settings["table"]);
    const TablePainter painter(plan, settings);
    // The picture spans the canvas from corner to corner, just as TableBuilder::UvAt expects.
    return Paint(PixelSizeOf(plan.canvas.Size() * settings["pixelsPerMetre"].AsFloat()),
                 [&](Vector2 uv) { return painter.ColorAt(plan.canvas.At(uv)); });
}

} // namespace art
