#pragma once

#include "physics/PhysicsTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace billiards {

/// Runs each test on both tables.
class BothTables : public testing::TestWithParam<TableKind> {
protected:
    PhysicsTable table{GetParam()};
    const TableMeasures& measures = table.Measures();
    const float radius = measures.ballRadius;
};

inline std::string NameOf(TableKind kind) {
    return kind == TableKind::Pool ? "Pool" : "Snooker";
}

#define ON_BOTH_TABLES(Suite)                                                                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(TableKind::Pool, TableKind::Snooker),                            \
                             [](const auto& info) { return NameOf(info.param); })

inline Vector3 OnCloth(const PhysicsTable& table, TablePoint point) {
    return {point.x, table.Measures().BallHeight(), point.z};
}

inline testing::AssertionResult LiesAt(const PhysicsTable& table, int ballId, TablePoint point) {
    const BallListener& ball = *table.GetBallByID(ballId);
    const Vector3 at = ball.Position();
    if (ball.IsOnTable() && NearlyEqual(at, OnCloth(table, point)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("ball {} is at ({}, {}, {})", ballId, at.x, at.y, at.z);
}

inline std::vector<Vector3> PositionsOn(const PhysicsTable& table) {
    std::vector<Vector3> positions;
    for (const BallListener& ball : table.Balls())
        positions.push_back(ball.Position());
    return positions;
}

/// 0 degrees is along +x and 90 along +z.
inline Vector3 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)};
}

inline float HeadingOf(Vector3 v) {
    return std::atan2(v.z, v.x) * kRadToDeg;
}

/// Leaves only as many balls as there are places, from the cue ball up.
inline void LayOut(PhysicsTable& table, const std::vector<TablePoint>& places) {
    for (BallListener& ball : table.Balls()) {
        if (ball.ID() < std::ssize(places))
            ball.OneGameRestart(OnCloth(table, places[ball.ID()]));
        else
            ball.TakeOffTable();
    }
    table.Placement().PrepareTurn(false, false);
}

inline Impulse BlowAtSpeed(const PhysicsTable& table, Vector3 direction, float speed, SpinPoint spin = {}) {
    return StrikeCueBall(table, direction, spin, std::log2(1 + speed / table.Tuning().m_fBallMaxVelocity));
}

/// As a player does: the shot will keep the aim line's promise.
inline void Aim(PhysicsTable& table, Vector3 direction) {
    table.Shot().SetAimHitInfo(PredictAim(table, table.CueBall().Position(), direction, 6).info);
}

/// The states of a ball's keyframes that are events, in order.
inline std::vector<int> EventsOf(const BallListener& ball) {
    std::vector<int> states;
    for (const BallMoveInfo& frame : ball.GetMoveInfos()) {
        if (frame.iState != HitState::kNone)
            states.push_back(frame.iState);
    }
    return states;
}

/// False when the shot ends first.
template <class Condition>
bool StepUntil(PhysicsTable& table, Condition condition) {
    while (!condition()) {
        if (!table.Shot().InMove())
            return false;
        table.Shot().Step();
    }
    return true;
}

inline bool StepUntilEvent(PhysicsTable& table, int ballId, int state) {
    return StepUntil(table, [&] { return table.GetBallByID(ballId)->GetMoveInfos().back().iState == state; });
}

/// How fast a ball's lowest point slides over the cloth.
inline float SlipOf(const PhysicsTable& table, const BallListener& ball) {
    const Vector3 down(0, -table.Measures().ballRadius, 0);
    return (ball.Body().Velocity() + Cross(ball.Body().AngularVelocity(), down)).Length();
}

} // namespace billiards
