/*
 * Brings the graphics of a root canvas into screen space, clips them on the CPU and gathers them
 * in batches for the draw list. Each graphic passes through PlaceOnScreen, its chain of clips and
 * AddToBatch; Flush hands the batches over whenever the sorting order changes and once at the end.
 * The mesh buffers m_placed and m_spare are shared by all these steps and hold one graphic at a
 * time.
 */
#include "engine/ui/draw/CanvasPainter.h"

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

// Half a step of an 8-bit channel; a fainter alpha would round to zero.
constexpr float kFaintestAlpha = 0.5f / 255;
constexpr float kSmallestDensity = 1e-3f;

Rect BoundsOf(std::span<const UIQuad> quads) {
    // Needs at least one quad; AddToBatch returns early when there is none.
    Vector2 low = quads.front().front().position, high = low;
    for (const UIQuad& quad : quads) {
        for (const UIVertex& corner : quad) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
        }
    }
    return {low, high - low};
}

bool RectsOverlap(const Rect& a, const Rect& b) {
    // Strict comparisons let rectangles that merely touch count as separate, so neighbours can
    // still share a batch.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

bool ShowsAnything(const UIQuad& quad) {
    // The cross product of the diagonals is twice the signed area, 2 or -2 for a unit square, so
    // mirrored quads are kept and collapsed ones dropped.
    const bool hasArea = Cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position) != 0;
    return hasArea && std::ranges::any_of(quad, [](const UIVertex& v) { return v.color.a >= kFaintestAlpha; });
}

void SnapOriginToPixel(Matrix4& toScreen) {
    // The bias keeps an origin that lies half-way between two pixels from flickering with rounding errors.
    constexpr float kRoundingBias = 0.51f;
    // Elements 12 and 13 are the x and y translation; 10.495 and 10.5 both become 11.
    toScreen.m[12] = std::floor(toScreen.m[12] + kRoundingBias);
    toScreen.m[13] = std::floor(toScreen.m[13] + kRoundingBias);
}

} // namespace

CanvasPainter::CanvasPainter(const Canvas& root, DrawList& list)
    : m_stack(root), m_list(list), m_scaleFactor(root.ScaleFactor()) {
    if (const Handle<Camera> camera = root.GetCamera()) {
        m_distance = camera->DistanceTo(root.GetNode().Position());
        // Read from right to left: a flat screen point is pushed to the canvas's distance, then
        // taken back into world space.
        m_screenToList =
            m_stack.WorldToScreen().AffineInverse() * Matrix4::Compose({0, 0, m_distance}, {}, Vector3::One());
    }
}

void CanvasPainter::Paint() {
    int order = 0;
    for (const GraphicStack::Entry& entry : m_stack.Entries()) {
        // The camera's other renderers may sort in between two orders, so no batch spans them.
        if (entry.sortingOrder != order)
            Flush(std::exchange(order, entry.sortingOrder));
        PaintGraphic(entry);
    }
    Flush(order);
}

void CanvasPainter::PaintGraphic(const GraphicStack::Entry& entry) {
    Graphic& graphic = *entry.graphic;
    const Color tint = graphic.GetTint() * Color(1, 1, 1, entry.alpha);
    Matrix4 toScreen = m_stack.WorldToScreen() * graphic.GetNode().LocalToWorld();
    // The longer of the two transformed local axes, in pixels per unit. The negated comparison
    // below also rejects NaN.
    const float density = std::max(toScreen.Column(0).XY().Length(), toScreen.Column(1).XY().Length());
    if (tint.a * graphic.GetColor().a < kFaintestAlpha || !(density > kSmallestDensity))
        return;
    // Must come before GetMesh, so that the mesh is read after the graphic has adapted.
    if (graphic.AdaptTo({density, m_scaleFactor}))
        SnapOriginToPixel(toScreen);

    PlaceOnScreen(graphic.GetMesh(), toScreen, tint);
    // Goes from the innermost clip outwards. Each pass cuts the result of the last one, so what
    // remains lies inside all the shapes.
    for (int clip = entry.clip; clip != GraphicStack::kUnclipped; clip = m_stack.GetClip(clip).outer) {
        m_spare.Clear();
        AppendClipped(m_spare, m_placed, m_stack.GetClip(clip).shape);
        std::swap(m_placed, m_spare);
    }
    for (const UIMesh::Run& run : m_placed.Runs())
        AddToBatch(run);
}

void CanvasPainter::PlaceOnScreen(const UIMesh& mesh, const Matrix4& toScreen, Color tint) {
    m_placed.Clear();
    for (const UIMesh::Run& run : mesh.Runs()) {
        m_placed.UseTexture(run.texture, run.additive);
        // Copies each quad, since the graphic's own mesh must stay in local space.
        for (UIQuad quad : mesh.Quads(run)) {
            for (UIVertex& corner : quad) {
                corner.position = toScreen.TransformPoint(Vector3(corner.position)).XY();
                corner.color = corner.color * tint;
            }
            if (ShowsAnything(quad))
                m_placed.AddQuad(quad);
        }
    }
}

void CanvasPainter::AddToBatch(const UIMesh::Run& run) {
    const std::span<const UIQuad> quads = m_placed.Quads(run);
    if (quads.empty())
        return;
    // The bounds are taken after clipping, so hidden parts neither block a batch nor count as on
    // screen.
    const Rect bounds = BoundsOf(quads);
    if (!RectsOverlap(bounds, m_stack.Viewport()))
        return;

    BatchStyle style;
    style.texture = run.texture.get();
    style.additive = run.additive;
    Batch& batch = BatchFor(style, bounds);
    batch.covered.push_back(bounds);
    for (const UIQuad& quad : quads) {
        for (const UIVertex& corner : quad) {
            // Premultiplying comes last because clipping mixes and fades the straight colours.
            batch.vertices.push_back({m_screenToList.TransformPoint(Vector3(corner.position)), corner.uv,
                                      Color32::Premultiplied(corner.color)});
        }
    }
}

CanvasPainter::Batch& CanvasPainter::BatchFor(const BatchStyle& style, const Rect& bounds) {
    Batch* earliest = nullptr;
    // Searches from the newest batch back and stops at the first one that the bounds overlap, as
    // going beneath it would change the picture. The style is compared before that stop, because
    // quads appended to the overlapped batch itself still come on top. With batches A, B and a new
    // run in A's style, it joins A if it is clear of B, else it opens a third batch.
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
        if (batch->style == style)
            earliest = &*batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return RectsOverlap(bounds, other); }))
            break;
    }
    return earliest ? *earliest : m_batches.emplace_back(Batch{style, {}, {}});
}

void CanvasPainter::Flush(int sortingOrder) {
    if (m_batches.empty())
        return;
    m_list.BeginItem({sortingOrder, m_distance, {}});
    // Batches go out in the order of their creation, on which BatchFor relies for what covers
    // what.
    for (const Batch& batch : m_batches)
        m_list.AddQuads(batch.style, batch.vertices);
    m_batches.clear();
}

} // namespace engine
