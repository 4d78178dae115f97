/*
 * Checks a rigid body world with balls and walls whose paths can be worked out by hand. The
 * fixture's world has no gravity and its material has no friction or loss, so a body keeps its
 * speed between contacts and a head-on bounce off a wall only turns it round. A test places
 * bodies, advances time through Step, then reads the body handles or the events that Step
 * returned.
 */
#include "engine/rigid/RigidWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr PhysicMaterial kElastic{.friction = 0, .bounciness = 1};

class Rigid : public testing::Test {
protected:
    RigidBody AddBall(Vector3 position, Vector3 velocity = {}, int layer = 0) {
        RigidBody ball = world.CreateBody({.radius = 0.1f,
                                           .sensorRadius = 0.1f,
                                           .layer = layer,
                                           .material = kElastic,
                                           .position = position,
                                           .tag = m_ballCount++});
        ball.SetVelocity(velocity);
        return ball;
    }

    /// A sheet 1 mm thick across the x axis.
    ColliderId AddWall(float x, int layer = 0) {
        return world.CreateCollider({.name = "Wall",
                                     .shape = BoxShape{{0.001f, 1, 1}},
                                     .position = {x, 0, 0},
                                     .layer = layer,
                                     .material = kElastic});
    }

    RigidWorld world{{.gravity = 0}};

private:
    int m_ballCount = 0;
};

// The inner faces are at 0.6 and the radius is 0.1, so the centre runs between -0.5 and 0.5 and
// repeats every 2 m. The step covers 1000 * 0.01025 = 10.25 m: five rounds and 0.25 m more, ending
// at 0.25 and moving right.
TEST_F(Rigid, AFastBodyBouncesBetweenThinWallsWithinOneStep) {
    AddWall(-0.6005f);
    AddWall(0.6005f);
    const RigidBody ball = AddBall({}, {1000, 0, 0});
    EXPECT_EQ(world.Step(0.01025f).size(), 2u) << "each wall is reported once";
    EXPECT_NEAR(ball.Position().x, 0.25f, 1e-3f);
    EXPECT_NEAR(ball.Velocity().x, 1000, 1e-3f);
}

TEST_F(Rigid, ABlowRunsThroughARowToItsLastBody) {
    // The first ball closes a gap of 0.05 in 0.025 s. The others touch from the start, so the blow
    // must pass three contacts within the one step.
    const std::array row{AddBall({-0.25f, 0, 0}, {2, 0, 0}), AddBall({}), AddBall({0.2f, 0, 0}), AddBall({0.4f, 0, 0})};
    world.Step(0.1f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(row[i].Velocity().x, i == 3 ? 2 : 0, 1e-5f) << i;
}

TEST_F(Rigid, OverlappingBodiesAreEasedApartWithoutGainingSpeed) {
    const RigidBody left = AddBall({}), right = AddBall({0.15f, 0, 0});
    for (int step = 0; step < 10; ++step)
        world.Step(0.001f);
    EXPECT_NEAR(Distance(left.Position(), right.Position()), 0.2f, 1e-5f);
    EXPECT_EQ(left.Velocity(), Vector3());
}

TEST_F(Rigid, TriggersAreSensedOnceAndIgnoredLayersNotAtAll) {
    world.SetTrigger(AddWall(1), true);
    AddWall(2, 5);
    world.IgnoreLayerCollision(5, 0, true);
    const RigidBody ball = AddBall({}, {1, 0, 0});
    std::vector<RigidEvent::Kind> kinds;
    // 300 steps of 0.01 s at speed 1 reach x = 3 only if neither the trigger nor the ignored wall
    // slows the ball. Leaving the trigger adds no event.
    for (int step = 0; step < 300; ++step) {
        for (const RigidEvent& event : world.Step(0.01f))
            kinds.push_back(event.kind);
    }
    EXPECT_EQ(kinds, std::vector{RigidEvent::Kind::SensorEntered});
    EXPECT_NEAR(ball.Position().x, 3, 1e-4f);
}

TEST_F(Rigid, AMeshStopsABodyOnlyFromTheFront) {
    // The order of the corners makes (b - a) x (c - a) point along +x, the front. A ball from +1
    // bounces back and one from -1 passes through, so both end with velocity +1.
    world.CreateCollider({.shape = MeshShape{{{0, -1, -1}, {0, 2, -1}, {0, -1, 2}}, {0, 1, 2}}, .material = kElastic});
    for (const float from : {1.0f, -1.0f}) {
        const RigidBody ball = AddBall({from, 0, 0}, {-from, 0, 0});
        for (int step = 0; step < 200; ++step)
            world.Step(0.01f);
        EXPECT_NEAR(ball.Velocity().x, 1, 1e-5f) << from;
        world.DestroyBody(ball);
    }
}

TEST_F(Rigid, ACastFindsTheNearestOfItsLayersAndLeavesAnOverlapBehind) {
    AddWall(2.0005f, 1);
    AddBall({1, 0, 0}, {}, 2);
    const auto cast = [&](float from, float way, RigidLayerMask layers, float reach = 5) {
        const auto hit = world.SphereCast({from, 0, 0}, 0.1f, {way, 0, 0}, reach, layers);
        return hit ? hit->distance : -1;
    };
    // Contact with the ball comes at 1 - 0.2 = 0.8, with the wall at 2 - 0.1 = 1.9. From 0.85 the
    // spheres already overlap: a cast towards the ball hits at 0, one away from it finds nothing.
    EXPECT_NEAR(cast(0, 1, 0b110), 0.8f, 1e-5f);
    EXPECT_NEAR(cast(0, 1, 0b010), 1.9f, 1e-5f);
    EXPECT_EQ(cast(0, 1, 0b110, 0.7f), -1);
    EXPECT_EQ(cast(0.85f, 1, 0b110), 0);
    EXPECT_EQ(cast(0.85f, -1, 0b110), -1);
}

TEST_F(Rigid, WhatWasDestroyedIsGoneEvenWhenItsSlotIsUsedAgain) {
    const ColliderId wall = AddWall(0.3f);
    const RigidBody old = AddBall({});
    world.DestroyBody(old);
    const RigidBody ball = AddBall({}, {1, 0, 0});
    EXPECT_FALSE(old.IsValid());
    EXPECT_THROW(old.Position(), std::logic_error);

    world.Step(0.01f);
    world.DestroyCollider(wall);
    EXPECT_THROW(world.SetTrigger(wall, true), std::logic_error);
    // With the wall still there the ball would turn back near x = 0.2.
    world.Step(1);
    EXPECT_GT(ball.Position().x, 1);
}

} // namespace
} // namespace engine
