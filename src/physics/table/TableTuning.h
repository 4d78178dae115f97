#pragma once

#include "engine/rigid/RigidTypes.h"
#include "physics/table/Geometry.h"
#include "physics/table/TableMeasures.h"

namespace billiards {

/// How drag grows as a ball slows down.
enum class DragChangeTypeDef { NONE, LINEAR, SQUARE, EXPONENTIAL_OF_2 };

/// How a table plays, in kilograms, metres and seconds. The drags and the stop speed may be changed at any time;
/// the rest is read when the table is built.
struct TableTuning {
    float m_fBallMass = 0.17f;
    /// The cue ball's speed at full power.
    float m_fBallMaxVelocity = 8;
    float m_fBallMaxAngularVelocity = 500;
    float m_fBallDrag = 0.03f;
    /// Through the cloth's grip this is also the rolling resistance.
    float m_fBallAngularDrag = 0.45f;
    /// The rim speed below which the angular drag ramps up. Must be above 0.
    float m_fVelocityChangeDrag = 0.6f;
    /// The drags at standstill.
    float m_fBallMaxDrag = 1;
    float m_fBallAngualerMaxDrag = 5.7f;
    DragChangeTypeDef m_dragChangeType = DragChangeTypeDef::SQUARE;
    float m_fBallStopVelocity = 0.01f;
    /// A ball outside this box, which is centred on the cloth's height, does not keep a shot going.
    Cube m_tfmPermittedSpace{.size = {4.6f, 1, 3.2f}};

    PhysicMaterial ballMaterial{.friction = 0.03f, .bounciness = 0.95f};
    PhysicMaterial clothMaterial{0.2f, 0, CombineMode::Maximum, CombineMode::Minimum};
    PhysicMaterial cushionMaterial{0.2f, 0.8f, CombineMode::Maximum, CombineMode::Minimum};

    static TableTuning For(TableKind kind) {
        TableTuning tuning;
        if (kind == TableKind::Snooker) {
            tuning.m_fBallMaxVelocity = 10;
            tuning.m_fBallMaxAngularVelocity = 400;
            tuning.m_fBallDrag = 0.04f;
            tuning.m_fVelocityChangeDrag = 0.9f;
            tuning.m_fBallStopVelocity = 0.015f;
            tuning.clothMaterial.friction = 0.3f;
        }
        return tuning;
    }
};

} // namespace billiards
