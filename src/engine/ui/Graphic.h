#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/UIMesh.h"

namespace engine {

/// Screen pixels to one unit.
struct PixelDensity {
    float ofNode = 1;
    float ofCanvas = 1;
};

/// Anything that a canvas draws. Its mesh is kept until it is marked dirty or the node's rectangle changes.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
    /// A second factor on the colour, by which a control shows its state.
    Color GetTint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    /// Whether the node's rectangle takes touches, however transparent it is. Images do at first, others do not.
    bool IsTouchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }
    /// The node's rectangle, grown by the field "touchPadding".
    Rect TouchRect() const;

    /// In the node's local units, vertex effects applied.
    const UIMesh& GetMesh();
    void SetMeshDirty() { m_meshDirty = true; }
    /// Called before each draw. True asks for the node's origin to be put on a whole pixel.
    virtual bool AdaptTo(PixelDensity) { return false; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { SetMeshDirty(); }

protected:
    /// Fills an empty mesh; the vertices should carry GetColor().
    virtual void BuildMesh(UIMesh& mesh) = 0;
    /// Runs after the vertex effects.
    virtual void FinishMesh(UIMesh&) {}

    /// Sets a member that the mesh depends on, and tells whether that was a change.
    template <class T>
    bool Change(T& member, T value) {
        if (member == value)
            return false;
        member = std::move(value);
        SetMeshDirty();
        return true;
    }

private:
    Color m_color;
    Color m_tint;
    bool m_touchable = false;
    Vector2 m_touchPadding;

    UIMesh m_mesh;
    Rect m_meshRect;
    bool m_meshDirty = true;
};

/// Alters the mesh of the graphic on its node whenever that is rebuilt, in the order of the node's components.
class VertexEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    /// Call this after changing a setting.
    void SetMeshDirty();

    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
    void OnFieldsChanged() override { SetMeshDirty(); }
};

} // namespace engine
