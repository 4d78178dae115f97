#pragma once

#include "engine/rigid/RigidTypes.h"
#include "physics/table/Geometry.h"
#include "physics/table/TableMeasures.h"

namespace billiards {

/// How drag grows as a ball slows down.
enum class DragChangeTypeDef { NONE, LINEAR, SQUARE, EXPONENTIAL_OF_2 };

/// How a table plays, in kilograms, metres and seconds. The drags and the stop speed may be changed at any time;
/// the rest is read when the table is built. Each table has a whole set of its own, so that one can be tuned without
/// touching the other.
struct TableTuning {
    float m_fBallMass;
    /// The cue ball's speed at full power.
    float m_fBallMaxVelocity;
    float m_fBallMaxAngularVelocity;
    float m_fBallDrag;
    /// Through the cloth's grip a rolling ball slows by (5 drag + 2 angular drag) / 7 of its speed each second, on
    /// top of the cloth's even rolling resistance.
    float m_fBallAngularDrag;
    /// The rim speed below which the angular drag ramps up. Must be above 0.
    float m_fVelocityChangeDrag;
    /// The drags at standstill.
    float m_fBallMaxDrag;
    float m_fBallAngualerMaxDrag;
    DragChangeTypeDef m_dragChangeType;
    float m_fBallStopVelocity;
    /// A ball outside this box, which is centred on the cloth's height, does not keep a shot going.
    Cube m_tfmPermittedSpace;

    PhysicMaterial ballMaterial;
    PhysicMaterial clothMaterial;
    PhysicMaterial cushionMaterial;
    /// How far above a ball's centre the nose of a cushion meets it, as a share of the radius.
    float cushionNoseHeight;

    static const TableTuning& For(TableKind kind);
};

/// Ball on ball friction after Alciatore's measurements: 0.118 for surfaces that barely slide, 0.01 for fast ones.
/// The physics report holds the throw of both tables against it.
inline constexpr SpeedCurve kPhenolicFriction{.slow = 0.118f, .fast = 0.00995f, .fall = 0.919f};

inline constexpr TableTuning kPoolTuning{
    .m_fBallMass = 0.17f,
    .m_fBallMaxVelocity = 11.5f,
    .m_fBallMaxAngularVelocity = 500,
    .m_fBallDrag = 0,
    .m_fBallAngularDrag = 0,
    .m_fVelocityChangeDrag = 0.1f,
    .m_fBallMaxDrag = 1,
    .m_fBallAngualerMaxDrag = 3,
    .m_dragChangeType = DragChangeTypeDef::SQUARE,
    .m_fBallStopVelocity = 0.005f,
    .m_tfmPermittedSpace = {.size = {4.6f, 1, 3.2f}},
    .ballMaterial = {.bounciness = 0.965f, .frictionCurve = kPhenolicFriction},
    .clothMaterial = {.friction = 0.2f,
                      .frictionCombine = CombineMode::Maximum,
                      .bounceCombine = CombineMode::Minimum,
                      .rollingResistance = 0.01f,
                      // Side dies at 10.9 rad/s every second on a ball of this size.
                      .spinningResistance = 0.032f},
    .cushionMaterial = {.friction = 0.2f,
                        .frictionCombine = CombineMode::Maximum,
                        .bounceCombine = CombineMode::Minimum,
                        .bounceCurve = {.slow = 0.905f, .fast = 0.484f, .fall = 12}},
    .cushionNoseHeight = 0.26f,
};

inline constexpr TableTuning kSnookerTuning{
    .m_fBallMass = 0.17f,
    .m_fBallMaxVelocity = 10,
    .m_fBallMaxAngularVelocity = 400,
    .m_fBallDrag = 0,
    .m_fBallAngularDrag = 0,
    .m_fVelocityChangeDrag = 0.1f,
    .m_fBallMaxDrag = 1,
    .m_fBallAngualerMaxDrag = 3,
    .m_dragChangeType = DragChangeTypeDef::SQUARE,
    .m_fBallStopVelocity = 0.005f,
    .m_tfmPermittedSpace = {.size = {4.6f, 1, 3.2f}},
    .ballMaterial = {.bounciness = 0.95f, .frictionCurve = kPhenolicFriction},
    .clothMaterial = {.friction = 0.3f,
                      .frictionCombine = CombineMode::Maximum,
                      .bounceCombine = CombineMode::Minimum,
                      .rollingResistance = 0.01f,
                      // Side dies at 10.9 rad/s every second on a ball of this size.
                      .spinningResistance = 0.064f},
    .cushionMaterial = {.friction = 0.2f,
                        .frictionCombine = CombineMode::Maximum,
                        .bounceCombine = CombineMode::Minimum,
                        .bounceCurve = {.slow = 0.905f, .fast = 0.484f, .fall = 12}},
    .cushionNoseHeight = 0.26f,
};

inline const TableTuning& TableTuning::For(TableKind kind) {
    return kind == TableKind::Pool ? kPoolTuning : kSnookerTuning;
}

} // namespace billiards
