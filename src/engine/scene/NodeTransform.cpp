/*
 * Stores a node's placement relative to its parent and derives world values by walking up the
 * parent chain. The setters write local state and call Invalidate, which marks the cached matrix
 * stale here and below; LocalToWorld rebuilds it when next asked. World-space setters convert into
 * the parent's space and then go through the local ones.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::SetOffset(Vector3 offset) {
    m_offset = offset;
    Invalidate();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
    m_rotation = rotation;
    Invalidate();
}

void Node::SetLocalScale(Vector3 scale) {
    m_scale = scale;
    Invalidate();
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Node::SetRotation(const Quaternion& rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the left
    // to get the local part back.
    SetLocalRotation(m_parent ? m_parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Node::WorldScale() const {
    return m_parent ? Scale(m_parent->WorldScale(), m_scale) : m_scale;
}

void Node::LookAt(Vector3 target, Vector3 up) {
    SetRotation(Quaternion::LookRotation(target - Position(), up));
}

void Node::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    // Normalizing keeps rounding errors from building up when a node is turned a little every
    // frame.
    SetRotation((turn * Rotation()).Normalized());
}

const Matrix4& Node::LocalToWorld() const {
    if (m_matrixStale) {
        const Matrix4 local = Matrix4::Compose(LocalPosition(), m_rotation, m_scale);
        // Asking the parent refreshes its matrix first, so a fresh node never has a stale
        // ancestor. Invalidate's early return depends on that.
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
        m_matrixStale = false;
    }
    return m_localToWorld;
}

void Node::Invalidate() {
    // Below a stale matrix all are stale already.
    if (std::exchange(m_matrixStale, true))
        return;
    for (const auto& child : m_children)
        child->Invalidate();
}

void Node::SetOwnSize(Vector2 size) {
    if (std::exchange(m_ownSize, size) != size)
        Invalidate();
}

void Node::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    Invalidate();
}

void Node::SetAnchors(std::optional<Anchors> anchors) {
    m_anchors = anchors;
    Invalidate();
}

Vector2 Node::AnchorPoint() const {
    if (!m_anchors || !m_parent)
        return {};
    // The pivot picks the point between the anchors: min (0, 0), max (1, 1) and pivot (0.5, 0.5)
    // give the middle of the parent's rectangle.
    return m_parent->LocalRect().At(m_anchors->min + Scale(m_anchors->max - m_anchors->min, m_pivot));
}

Vector2 Node::AnchorSpan() const {
    if (!m_anchors || !m_parent || m_anchors->min == m_anchors->max)
        return {};
    // Anchors from 0.25 to 0.75 in a parent 200 wide span 100.
    return Scale(m_parent->Size(), m_anchors->max - m_anchors->min);
}

} // namespace engine
