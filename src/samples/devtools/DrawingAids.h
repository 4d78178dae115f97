#pragma once

#include "engine/overlay/Gizmos.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

// Coloured shapes that show a node's place, size and turn while it is selected. They do nothing else.
namespace billiards::samples {

/// A cyan circle in the plane of the node's right and forward axes, as wide as its x scale.
class GizmosCircle final : public Component, public GizmoSource {
public:
    /// The number of segments; less than one draws nothing.
    int nodeCounts = 12;

    void OnDrawGizmosSelected(Gizmos& gizmos) const override;
    void Describe(Fields& fields) override;
};

/// The white edges of the node's box.
class GizmosCube final : public Component, public GizmoSource {
public:
    /// In the current colour.
    static void DrawGizmosCube(Gizmos& gizmos, const Node& node);
    void OnDrawGizmosSelected(Gizmos& gizmos) const override;
};

/// A blue line across the node, and one from its middle backwards.
class GizmosLine final : public Component, public GizmoSource {
public:
    /// In the current colour.
    static void DrawGizmosQuad(Gizmos& gizmos, const Node& node);
    void OnDrawGizmosSelected(Gizmos& gizmos) const override;
};

/// A yellow wire sphere, as wide as the node's x scale.
class GizmosNode final : public Component, public GizmoSource {
public:
    void OnDrawGizmosSelected(Gizmos& gizmos) const override;
};

/// A green plate that lies flat, however the node is turned.
class GizmosQuad final : public Component, public GizmoSource {
public:
    /// The outline of the node's own rectangle and a line from its middle backwards, in the current colour.
    static void DrawGizmosQuad(Gizmos& gizmos, const Node& node);
    void OnDrawGizmosSelected(Gizmos& gizmos) const override;
};

/// A solid red sphere, as wide as the node's x scale.
class GizmosSphere final : public Component, public GizmoSource {
public:
    void OnDrawGizmosSelected(Gizmos& gizmos) const override;
};

} // namespace billiards::samples
