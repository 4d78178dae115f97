#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Clipping.h"

namespace engine {

class Graphic;

/// The active graphics of one root canvas at one moment, from back to front. Drawing and touching both read it, so
/// what is seen on top is what is hit.
class GraphicStack {
public:
    static constexpr int kUnclipped = -1;

    struct Entry {
        Graphic* graphic = nullptr;
        int sortingOrder = 0;
        /// From the groups above it.
        float alpha = 1;
        bool touchable = true;
        /// The innermost mask, as an index for GetClip.
        int clip = kUnclipped;
    };
    struct Clip {
        /// In screen pixels.
        ClipShape shape;
        int outer = kUnclipped;
    };

    explicit GraphicStack(const Canvas& root);

    const std::vector<Entry>& Entries() const { return m_entries; }
    const Clip& GetClip(int index) const { return m_clips[index]; }
    const Matrix4& WorldToScreen() const { return m_worldToScreen; }
    const Rect& Viewport() const { return m_viewport; }
    /// The topmost entry that takes a touch at a screen point, or null.
    const Entry* HitAt(Vector2 point) const;

private:
    void Gather(const Node& node, Entry inherited);
    bool IsHit(const Entry& entry, Vector2 point) const;

    Matrix4 m_worldToScreen;
    Rect m_viewport;
    std::vector<Entry> m_entries;
    std::vector<Clip> m_clips;
};

} // namespace engine
