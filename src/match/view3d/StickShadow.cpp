#include "match/view3d/StickShadow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace billiards {
namespace {

/// The way that the balls' shadows fall too.
constexpr engine::Vector3 kAwayFromLamp{0.62f, 0, -0.79f};

} // namespace

void StickShadow::Describe(engine::Fields& fields) {
    fields.Add("length", m_length);
    fields.Add("tipReach", m_tipReach);
    fields.Add("buttReach", m_buttReach);
}

void StickShadow::OnCreate() {
    m_tip = GetNode().LocalPosition();
}

// Worked out in the parent's space: a flat cue may be scaled to no thickness, and then has no inverse matrix.
void StickShadow::OnLateFrame() {
    Node& node = GetNode();
    const engine::Vector3 away = node.Parent()->Rotation().Inverse() * kAwayFromLamp;
    node.SetLocalPosition(m_tip + away * m_tipReach);
    node.SetLocalEulerAngles({0, 0, std::atan2(away.y * (m_buttReach - m_tipReach), m_length) * engine::kRadToDeg});
}

} // namespace billiards
