#pragma once

#include "engine/render/RenderScene.h"

namespace engine {

/// Shows the gizmos on and below the selected node, over all else that their cameras see. The game selects nothing.
class GizmoView final : public Service, public DrawSource {
public:
    static GizmoView& Get() { return World::Current().Get<GizmoView>(); }

    GizmoView() { RenderScene::Get().Add(*this); }

    /// Null selects nothing.
    void Select(Handle<Node> node) { m_selected = node; }

    void Collect(const Camera* camera, DrawList& list) override;

private:
    Handle<Node> m_selected;
};

} // namespace engine
