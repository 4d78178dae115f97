#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Draws the aids that show where a node is, in world space and in the colour set last.
class Gizmos {
public:
    virtual void SetColor(Color color) = 0;
    virtual void DrawLine(Vector3 from, Vector3 to) = 0;
    virtual void DrawWireSphere(Vector3 center, float radius) = 0;
    virtual void DrawSphere(Vector3 center, float radius) = 0;
    /// A solid box along the world's axes.
    virtual void DrawCube(Vector3 center, Vector3 size) = 0;

protected:
    ~Gizmos() = default;
};

/// For a component that shows an aid while its node is selected; see GizmoView.
class GizmoSource {
public:
    virtual void OnDrawGizmosSelected(Gizmos& gizmos) const = 0;

protected:
    ~GizmoSource() = default;
};

} // namespace engine
