// How spheres roll on a surface and meet rails and each other, by the laws of the materials.
#include "engine/rigid/RigidWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kRadius = 0.03f;
constexpr float kStep = 0.005f;

class Surface : public testing::Test {
protected:
    // The sheet is 0.01 thick and centred 0.005 below the origin, so its top lies at y = 0 and a
    // ball touches it with its centre at kRadius.
    void AddFloor(const PhysicMaterial& material) {
        world.CreateCollider(
            {.name = "Floor", .shape = BoxShape{{10, 0.01f, 10}}, .position = {0, -0.005f, 0}, .material = material});
    }

    RigidBody AddBall(Vector3 position, const PhysicMaterial& material = {}) {
        RigidBody ball = world.CreateBody({.radius = kRadius, .material = material, .position = position});
        ball.SetHeightFrozen(true);
        return ball;
    }

    /// Rolling along +x at this speed.
    static void Roll(RigidBody& ball, float speed) {
        ball.SetVelocity({speed, 0, 0});
        // At the contact point, kRadius below the centre, this spin gives a surface speed of
        // -speed, which cancels the ball's own: it rolls without sliding from the first step.
        ball.SetAngularVelocity({0, 0, -speed / kRadius});
    }

    void StepFor(float seconds) {
        // The quotient of two floats may fall just short of a whole number, and a bare cast would
        // then lose a step. 0.6 s gives 120 steps.
        for (int step = 0; step < static_cast<int>(std::lround(seconds / kStep)); ++step)
            world.Step(kStep);
    }

    RigidWorld world{{.bounceThreshold = 0.01f, .contactOffset = 5e-4f}};
};

TEST(SpeedCurve, FallsFromItsSlowValueTowardsItsFastOne) {
    constexpr SpeedCurve curve{.slow = 0.9f, .fast = 0.5f, .fall = 2};
    EXPECT_FLOAT_EQ(curve.At(0), 0.9f);
    // At a speed equal to the fall, the part above the fast value has shrunk by a factor of e: 0.5
    // + 0.4 / 2.718 = 0.647.
    EXPECT_NEAR(curve.At(2), 0.5f + 0.4f / std::exp(1.0f), 1e-6f);
    EXPECT_NEAR(curve.At(100), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(SpeedCurve{.slow = 0.3f}.At(5), 0.3f) << "without a fall it stays";
    EXPECT_FLOAT_EQ((PhysicMaterial{.friction = 0.2f}.FrictionAt(3)), 0.2f);
}

TEST_F(Surface, RollingResistanceSlowsARollingBallEvenlyAndLeavesItRolling) {
    AddFloor({.friction = 0.2f, .rollingResistance = 0.01f});
    for (const float speed : {0.5f, 2.0f}) {
        // The speed also serves as z, which gives each ball its own lane, since the first one is
        // still rolling when the second is added.
        RigidBody ball = AddBall({0, kRadius, speed});
        Roll(ball, speed);
        StepFor(1);
        // The loss is resistance times gravity times time, 0.01 * 9.81 * 1 = 0.0981, whatever the
        // speed: 0.5 ends near 0.402 and 2 near 1.902.
        EXPECT_NEAR(ball.Velocity().x, speed - 0.0981f, 1e-3f) << speed;
        EXPECT_NEAR(ball.AngularVelocity().z * -kRadius, ball.Velocity().x, 1e-6f) << "still rolling";
    }
}

TEST_F(Surface, SpinAboutTheUprightDiesAtTheRateOfTheSpinningResistance) {
    AddFloor({.friction = 0.2f, .spinningResistance = 0.1f});
    RigidBody ball = AddBall({0, kRadius, 0});
    ball.SetAngularVelocity({0, 30, 0});
    StepFor(0.5f);
    // The spin falls by 0.1 * 9.81 / 0.03 = 32.7 rad/s each second, so 30 becomes 13.65 after half
    // a second and would reach zero after about 0.92 s. The later check, at 1.5 s, shows that it
    // stops there and does not reverse.
    EXPECT_NEAR(ball.AngularVelocity().y, 30 - 0.5f * 0.981f / kRadius, 0.1f);
    StepFor(1);
    EXPECT_EQ(ball.AngularVelocity().y, 0) << "and no further";
}

TEST_F(Surface, ARailThrowsARollingBallBackWithItsTopspinButGripsItsSideSpin) {
    AddFloor({.friction = 0.2f});
    const PhysicMaterial rubber{.friction = 0.2f,
                                .bounciness = 0.8f,
                                .frictionCombine = CombineMode::Maximum,
                                .bounceCombine = CombineMode::Minimum};
    const PhysicMaterial ivory{.friction = 0.05f, .bounciness = 1};
    // The quarter turn about the upright lays the 2 m side along z and the thin side along x. The
    // rail thus spans z from -1 to 1 and also meets the second ball, at z = 0.5.
    world.CreateCollider({.name = "Rail",
                          .shape = BoxShape{{2, 0.002f, 0.001f}},
                          .position = {0.5f, kRadius, 0},
                          .rotation = Quaternion::AngleAxis(90, Vector3::Up()),
                          .material = rubber,
                          .railHeight = 0.26f});
    RigidBody ball = AddBall({0, kRadius, 0}, ivory);
    Roll(ball, 1);
    StepFor(0.6f);
    ASSERT_LT(ball.Velocity().x, 0) << "it came back";
    // Topspin kept: it comes back at e, and rolls again at (5e - 2) / 7.
    StepFor(2);
    // Sliding on the floor ends at (5v + 2s) / 7, where s is the speed the spin would roll at.
    // With v = -0.8 and the old topspin still worth s = 1, that is (-4 + 2) / 7 = -0.286.
    EXPECT_NEAR(ball.Velocity().x, -(5 * 0.8f - 2) / 7, 0.01f);

    RigidBody spinning = AddBall({0, kRadius, 0.5f}, ivory);
    Roll(spinning, 1);
    // Setting the spin replaces it, so the rolling part from Roll is added back in.
    spinning.SetAngularVelocity(spinning.AngularVelocity() + Vector3(0, 40, 0));
    StepFor(0.6f);
    EXPECT_GT(std::abs(spinning.Velocity().z), 0.1f) << "side spin bends the rebound";
}

TEST_F(Surface, BallFrictionFallsWithTheSpeedAtWhichTheSurfacesSlide) {
    // A stun cut of 30 degrees: the object ball is thrown by the friction of the contact, which holds the slide at
    // most; so the slow contact throws by the grip limit and the fast one by the friction far down its curve.
    const PhysicMaterial ball{.friction = 0.118f, .bounciness = 1, .frictionCurve = {0.118f, 0.01f, 0.92f}};
    const auto thrown = [&](float speed) {
        RigidWorld space{{.gravity = 0}};
        RigidBody cue = space.CreateBody({.radius = kRadius, .material = ball, .position = {}});
        // The unit vector from the cue ball to the object ball. They touch from the start, so the
        // single step below resolves the contact, and without friction the object ball would leave
        // exactly along this line.
        const Vector3 centres(std::cos(30 * kDegToRad), 0, -std::sin(30 * kDegToRad));
        RigidBody object = space.CreateBody({.radius = kRadius, .material = ball, .position = centres * (2 * kRadius)});
        cue.SetVelocity({speed, 0, 0});
        space.Step(0.001f);
        return std::acos(Dot(object.Velocity().Normalized(), centres)) * kRadToDeg;
    };
    // The surfaces slide at half the speed, since sin 30 is 0.5. At 0.3 the curve allows a
    // friction of about 0.10, more than the 0.082 needed to stop the slide, so grip decides: 4.7
    // degrees. At 8 the slide is 4 and friction only about 0.011, which gives 0.65 degrees.
    EXPECT_NEAR(thrown(0.3f), std::atan(0.5f / (7 * 0.866f)) * kRadToDeg, 0.1f);
    EXPECT_NEAR(thrown(8), std::atan(0.01f + 0.108f * std::exp(-4 / 0.92f)) * kRadToDeg, 0.1f);
}

} // namespace
} // namespace engine
