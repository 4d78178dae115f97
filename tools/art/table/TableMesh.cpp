/*
 * Builds the solid mesh of a table, and the stacked discs that darken its pockets, from a
 * TablePlan. Each generator makes the plan first, lends it to a TableBuilder, lays outlines on
 * that as flat tops and upright walls, and takes the mesh last. Texture places come from positions
 * on the plan's canvas, the same one the paint covers. Outlines must run counterclockwise in (x,
 * z), since the walls tell from that which way to face.
 */
#include "tools/art/table/TableMesh.h"

#include "tools/art/meshes/Shapes.h"
#include "tools/art/table/TablePlan.h"

namespace art {
namespace {

/// Above the tops of the balls that pass under the table on their way to the tray.
constexpr float kPitDepth = 0.08f;
constexpr int kGloomLayers = 8;
// On the pool table.
constexpr float kApronDepth = 0.075f;
constexpr float kLegWidth = 0.17f;

/// An upright surface. It takes its paint from beside its upper edge, made darker.
struct WallStyle {
    float top = 0, bottom = 0;
    float topLight = 1, bottomLight = 1;
    /// How far behind its face the paint is taken from.
    float reach = 0;
};

class TableBuilder {
public:
    explicit TableBuilder(const TablePlan& plan) : m_plan(plan) {}

    // The plan's y becomes the world's z, which points a counterclockwise triangle's right-handed
    // normal down; emitting a, c, b instead of a, b, c points it up again.
    void AddTop(const Outline& outline, float y) {
        const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
        for (const Vector2 corner : outline)
            m_mesh.vertices.push_back({{corner.x, y, corner.y}, Vector3::Up(), UvAt(corner)});
        for (const auto& [a, b, c] : Triangulate(outline))
            for (const std::size_t corner : {a, c, b})
                m_mesh.indices.push_back(first + static_cast<std::uint32_t>(corner));
    }

    /// They face out of the outline, and into one that is reversed.
    void AddWalls(const Outline& outline, WallStyle style, const std::function<Vector2(Vector2)>& paintFrom = {}) {
        // Starting from the last corner makes the first wall the one that closes the outline, so
        // the outline must not be empty.
        Vector2 from = outline.back();
        for (const Vector2 to : outline) {
            // The edge's direction turned clockwise: an edge from (0, 0) to (1, 0) faces (0, -1).
            const Vector2 outward = Vector2(to.y - from.y, from.x - to.x).Normalized();
            m_mesh.Append(Sheet(1, 1, [&](Vector2 at) {
                const Vector2 point = at.x > 0 ? to : from;
                const float light = Mix(style.bottomLight, style.topLight, at.y) * (0.88f + 0.12f * outward.y);
                return MeshVertex{{point.x, Mix(style.bottom, style.top, at.y), point.y},
                                  {outward.x, 0, outward.y},
                                  UvAt(paintFrom ? paintFrom(point) : point - outward * style.reach),
                                  Color32::From({light, light, light})};
            }));
            from = to;
        }
    }

    MeshData Take() { return std::move(m_mesh); }

private:
    Vector2 UvAt(Vector2 point) const {
        const Rect canvas = m_plan.canvas;
        return {(point.x - canvas.x) / canvas.width, (point.y - canvas.y) / canvas.height};
    }

    // Borrowed, so the plan must outlive the builder.
    const TablePlan& m_plan;
    MeshData m_mesh;
};

Outline Reversed(const Outline& outline) {
    return {outline.rbegin(), outline.rend()};
}

Outline WithoutPockets(Outline outline, const TablePlan& plan) {
    for (const Circle pocket : plan.pockets)
        outline = Without(outline, pocket);
    return outline;
}

void AddRails(TableBuilder& builder, const TablePlan& plan) {
    const Outline outer = OutlineOf(plan.frame, plan.cornerRadius);
    Outline inner = OutlineOf(plan.bed);
    // The opening takes in the pockets, so the wood ends at their rims where they reach into the
    // rails.
    for (const Circle pocket : plan.pockets)
        inner = With(inner, pocket);
    builder.AddTop(Between(outer, inner), plan.height);
    builder.AddWalls(Reversed(inner), {plan.height, 0, 0.8f, 0.4f, 0.004f * plan.scale});
    builder.AddWalls(outer, {plan.height, -kApronDepth * plan.scale, 0.75f, 0.3f, 0.012f * plan.scale});
}

void AddCushions(TableBuilder& builder, const TablePlan& plan) {
    for (const Outline& whole : plan.cushions) {
        const Outline cushion = WithoutPockets(whole, plan);
        // Taken from the whole cushion, whose four corners are in a known order; cutting out the
        // pockets may change their number.
        const Vector2 middle = (whole[0] + whole[1] + whole[2] + whole[3]) / 4;
        builder.AddTop(cushion, plan.height);
        builder.AddWalls(cushion, {plan.height, 0, 0.8f, 0.35f}, [&](Vector2) { return middle; });
    }
}

void AddPits(TableBuilder& builder, const TablePlan& plan) {
    for (const Circle pocket : plan.pockets) {
        builder.AddTop(OutlineOf(pocket), -kPitDepth);
        // The negative reach takes the paint from inside the pocket instead of the cloth round it,
        // and the light falls to 0 at the bottom.
        builder.AddWalls(Reversed(OutlineOf(pocket)), {0, -kPitDepth, 1, 0, -0.006f * plan.scale});
    }
}

void AddLegs(TableBuilder& builder, const TablePlan& plan, float floor) {
    const float width = kLegWidth * plan.scale;
    const Vector2 plainWood = plan.frame.At({0.3f, 0.02f});
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        // Moving the corner in by half a width, then growing it by as much, sets the leg's outer
        // faces flush with the play area.
        const Rect leg = Grown({Grown(plan.play, -width / 2).At(corner), {}}, width / 2);
        builder.AddWalls(OutlineOf(leg), {-kPitDepth, floor, 0.15f, 0.45f}, [&](Vector2) { return plainWood; });
    }
}

} // namespace

MeshData GenerateTable(const Data& settings) {
    settings.AllowOnly({"table", "floor"});
    const TablePlan plan = TablePlan::Named(settings["table"]);
    TableBuilder builder(plan);
    AddRails(builder, plan);
    AddCushions(builder, plan);
    builder.AddTop(WithoutPockets(OutlineOf(plan.bed), plan), 0);
    AddPits(builder, plan);
    AddLegs(builder, plan, settings["floor"].AsFloat());
    return builder.Take();
}

MeshData GeneratePocketGloom(const Data& settings) {
    settings.AllowOnly({"table"});
    const TablePlan plan = TablePlan::Named(settings["table"]);
    TableBuilder builder(plan);
    // Of the eight layers, 7 lies about 0.071 below the cloth and 0 only 0.001, so the discs stay
    // between the pit's bottom at 0.08 and the cloth.
    for (int layer = kGloomLayers - 1; layer >= 0; --layer)
        for (const Circle pocket : plan.pockets)
            builder.AddTop(OutlineOf(pocket), -kPitDepth * (layer + 0.1f) / kGloomLayers);
    return builder.Take();
}

} // namespace art
