#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace billiards {

/// Keeps a flat cue's shadow on the side away from the lamp, however the cue turns. Its node lies at the tip, in the
/// parent's x-y plane, and the butt is along +x.
///
/// Fields, in the parent's units: "length"; "tipReach" and "buttReach", how far the shadow falls from either end.
class StickShadow : public Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float m_length = 1;
    float m_tipReach = 0;
    float m_buttReach = 0;
    engine::Vector3 m_tip;
};

} // namespace billiards
