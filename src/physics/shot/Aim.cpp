/*
 * Forecasts the cue ball's first contact along an aim line and computes the blow that starts a
 * shot. Both functions level and normalise the direction first, so its tilt has no effect.
 * PredictAim sweeps a ball and fills its result from what is met; StrikeCueBall needs no forecast.
 * Neither changes the table.
 */
#include "physics/shot/Aim.h"

#include "physics/PhysicsTable.h"
#include "physics/table/TableLayers.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr float kSweepBackOff = 0.001f;
/// Aim and line of centres that differ by less make a full-ball hit, which has no side of its own.
constexpr float kFullBallDifference = 1e-4f;

Vector3 LevelDirection(Vector3 v) {
    return v.WithY(0).Normalized();
}

// Takes unit vectors and keeps the part of the aim across the line of centres: aim (1, 0, 0)
// against (0.6, 0, 0.8) leaves (0.64, 0, -0.48), normalised to (0.8, 0, -0.6).
Vector3 Deflection(Vector3 aim, Vector3 lineOfCentres) {
    // Here the projection would shrink to nothing and have no direction, so a quarter turn of the
    // line of centres replaces it.
    if (Distance(aim, lineOfCentres) < kFullBallDifference)
        return {-lineOfCentres.z, 0, lineOfCentres.x};
    return ProjectOnPlane(aim, lineOfCentres).Normalized();
}

} // namespace

AimPrediction PredictAim(const PhysicsTable& table, Vector3 cuePosition, Vector3 direction, float reach) {
    const Vector3 aim = LevelDirection(direction);
    AimPrediction prediction{.start = cuePosition - aim * kSweepBackOff};
    const auto hit = table.SweepBall(prediction.start, aim, reach);
    if (!hit)
        return prediction;

    prediction.hit = true;
    AimHitInfo& info = prediction.info;
    // The distance counts from the backed-off start; added to `cuePosition` it would put the
    // contact 1 mm too far.
    info.ptAimHitCenter = prediction.start + aim * hit->distance;
    if (hit->part.isBody) {
        prediction.ballPosition = table.GetBallByID(hit->part.tag)->Position();
        info.iAimHitType = AimHitInfo::kBall;
        info.iBallID = hit->part.tag;
        info.v3HitBallDir = LevelDirection(prediction.ballPosition - info.ptAimHitCenter);
        info.v3AimWhiteBallRefectDir = Deflection(aim, info.v3HitBallDir);
        info.strHitObjName = fmt::format("BallsListenercommBall_{}", info.iBallID);
    } else if (hit->part.layer == TableLayers::LI_TABLE_BOARD) {
        info.iAimHitType = AimHitInfo::kCushion;
        info.v3AimWhiteBallRefectDir = Reflect(aim, LevelDirection(hit->normal));
        info.strHitObjName = hit->name;
    }
    return prediction;
}

Impulse StrikeCueBall(const PhysicsTable& table, Vector3 direction, SpinPoint spin, float power) {
    const Vector3 aim = LevelDirection(direction);
    // Half the radius gives 30 degrees; the clamp keeps the arcsine defined.
    const float offCentre = std::asin(Clamp01(spin.radiusPercent)) * kRadToDeg;
    // The right-hand rotation acts first: it swings the rearmost point sideways, then the other
    // turns it about the aim.
    const Quaternion toTip = Quaternion::AngleAxis(spin.angle, aim) * Quaternion::AngleAxis(offCentre, -Vector3::Up());
    const float speed = Clamp01(std::exp2(power) - 1) * table.Tuning().m_fBallMaxVelocity;
    return {table.CueBall().Position() + toTip * (aim * -table.Measures().ballRadius),
            aim * (speed * table.Tuning().m_fBallMass)};
}

} // namespace billiards
