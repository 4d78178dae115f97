#pragma once

#include "engine/render/RenderScene.h"

namespace engine {

/// Draws something at its node for every camera that sees the node's layer. Field: "sortingOrder".
class Renderer : public Component, public DrawSource {
public:
    /// Among blended things and canvases, a higher order is drawn later; equal ones go from far to near. Give a
    /// floor a high one too: opaque meshes come in this order, and pixels that are hidden by then cost little.
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    void Collect(const Camera* camera, DrawList& list) final;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Draw(const Camera& camera, DrawList& list) const = 0;

private:
    int m_sortingOrder = 0;
};

} // namespace engine
