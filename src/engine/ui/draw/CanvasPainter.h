#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/draw/GraphicStack.h"

namespace engine {

/// Turns a root canvas into few draw calls: a graphic joins an earlier batch of its texture whenever it overlaps
/// nothing that was drawn in between.
class CanvasPainter {
public:
    CanvasPainter(const Canvas& root, DrawList& list);

    void Paint();

private:
    struct Batch {
        BatchStyle style;
        std::vector<BatchVertex> vertices;
        /// The screen bounds of each member.
        std::vector<Rect> covered;
    };

    void PaintGraphic(const GraphicStack::Entry& entry);
    void PlaceOnScreen(const UIMesh& mesh, const Matrix4& toScreen, Color tint);
    void AddToBatch(const UIMesh::Run& run);
    Batch& BatchFor(const BatchStyle& style, const Rect& bounds);
    void Flush(int sortingOrder);

    const GraphicStack m_stack;
    DrawList& m_list;
    float m_scaleFactor;
    /// From screen pixels to the space that the draw list expects.
    Matrix4 m_screenToList;
    float m_distance = 0;

    std::vector<Batch> m_batches;
    UIMesh m_placed;
    UIMesh m_spare;
};

} // namespace engine
