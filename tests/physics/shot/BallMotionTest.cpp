// Single shots against what the textbooks say of real balls.
#include "tests/physics/TableTesting.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Sets up single shots on either table. The helpers start a shot or step it part of the way, so a
// test can read velocities right after a contact, before the cloth has changed them much.
class BallMotion : public BothTables {
protected:
    // Takes away the drag but leaves the friction of the cloth, which turns sliding into rolling.
    // It changes the fixture's own table, and googletest builds a new fixture for each test, so
    // nothing carries over.
    void RemoveDrag() {
        TableTuning& tuning = table.Tuning();
        tuning.m_fBallDrag = tuning.m_fBallAngularDrag = 0;
        tuning.m_dragChangeType = DragChangeTypeDef::NONE;
    }

    // Steps once before testing the slip, so that a ball without slip at the moment of the call is
    // not accepted at once. If the shot ends first, the test fails but still gets a velocity back.
    Vector3 VelocityOnceRolling() {
        table.Shot().Step();
        EXPECT_TRUE(StepUntil(table, [&] { return SlipOf(table, table.CueBall()) < 1e-5f; }));
        return table.CueBall().Body().Velocity();
    }

    // The aim is set before the shot starts, so the first contact follows the predicted line.
    // Tests of the bare contact start the shot themselves.
    void Strike(float heading, float speed, SpinPoint spin = {}) {
        Aim(table, Heading(heading));
        table.Shot().StartShot(BlowAtSpeed(table, Heading(heading), speed, spin));
    }
};
ON_BOTH_TABLES(BallMotion);

// Cloth friction acts at the lowest point, so angular momentum about that point stays the same.
// For a solid ball v = (1 + 2/5) v', hence 1 m/s sliding becomes 0.714 m/s rolling.
TEST_P(BallMotion, ACentreStruckBallRollsAtFiveSeventhsOfItsSpeed) {
    RemoveDrag();
    for (const float speed : {0.2f, 1.0f, 2.5f}) {
        LayOut(table, {{-0.9f, 0}});
        Strike(0, speed);
        EXPECT_NEAR(VelocityOnceRolling().x / speed, 5.0f / 7, 0.001f) << speed;
    }
}

TEST_P(BallMotion, AHalfBallHitDeflectsARollingCueBallBy34Degrees) {
    RemoveDrag();
    // The centres are one radius apart across the line and two radii apart at contact, so sin =
    // 1/2 and the object ball leaves at -30 degrees. The long run lets the cue ball roll before it
    // hits.
    LayOut(table, {{-0.8f, 0}, {0, -radius}});
    Strike(0, 1);
    ASSERT_TRUE(StepUntilEvent(table, 0, HitState::Ball(1)));
    EXPECT_NEAR(HeadingOf(table.GetBallByID(1)->Body().Velocity()), -30, 0.01f);
    // Read only once it rolls again, because the forward spin kept from before the contact still
    // bends the path. Five sevenths of the sideways velocity plus two sevenths of the old one
    // point to about 33.7 degrees.
    EXPECT_NEAR(HeadingOf(VelocityOnceRolling()), 34, 1);
}

TEST_P(BallMotion, DrawComesBackStunStaysAndFollowGoesThrough) {
    const auto speedAfter = [&](SpinPoint spin) {
        // Contact comes when the cue ball's centre reaches -0.55, after 0.15 m, so the spin has
        // little time to wear off.
        LayOut(table, {{-0.7f, 0}, {-0.55f + 2 * radius, 0}});
        Strike(0, 2.5f, spin);
        EXPECT_TRUE(StepUntilEvent(table, 0, HitState::Ball(1)));
        return VelocityOnceRolling().x;
    };
    EXPECT_LT(speedAfter({0.6f, 270}), -0.6f);
    // A touch below centre is rubbed away on the way there, so the ball arrives almost without
    // spin and stops.
    EXPECT_NEAR(speedAfter({0.1f, 270}), 0, 0.1f);
    EXPECT_GT(speedAfter({0.6f, 90}), 0.6f);
}

TEST_P(BallMotion, SideSpinBendsTheReboundToItsOwnSide) {
    // Heading along +x the shooter's right is -z.
    const auto reboundOf = [&](SpinPoint spin) {
        LayOut(table, {{measures.boardMaxX - 0.5f, 0}});
        Strike(0, 2, spin);
        EXPECT_TRUE(StepUntilEvent(table, 0, HitState::kCushion));
        EXPECT_NEAR(table.CueBall().Position().z, 0, 0.002f) << "a level cue makes no swerve";
        // Turned round, so that a straight return reads 0 and a positive angle means the ball went
        // towards -z, the shooter's right.
        return HeadingOf(-table.CueBall().Body().Velocity());
    };
    EXPECT_NEAR(reboundOf({}), 0, 0.01f);
    EXPECT_GT(reboundOf({0.6f, 0}), 10);
    EXPECT_LT(reboundOf({0.6f, 180}), -10);
}

TEST_P(BallMotion, UnadjustedCutsLeaveAlongTheLineOfCentresAtEverySpeed) {
    // A copy, so the fixture's table keeps its tuning. Without friction between the balls there is
    // no throw, and without an aim the contact is not adjusted.
    TableTuning tuning = table.Tuning();
    tuning.ballMaterial = {.friction = 0, .bounciness = tuning.ballMaterial.bounciness};
    PhysicsTable smooth(GetParam(), tuning);
    for (const float speed : {0.5f, 1.7f, 4.3f, tuning.m_fBallMaxVelocity}) {
        for (const float fullness : {0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 0.99f, 0.999f, 0.9999f}) {
            // The gaps move the impact through the whole of a step.
            for (float gap = 0.1f; gap < 0.15f; gap += 0.007f) {
                // Here 0 is a head-on hit and values near 1 are grazes. The sideways offset is 2r
                // times the value, so 0.5 sends the object ball off at asin 0.5 = 30 degrees.
                LayOut(smooth, {{-2 * radius - gap, 0}, {0, 2 * radius * fullness}});
                smooth.Shot().StartShot(BlowAtSpeed(smooth, Heading(0), speed));
                smooth.GetBallByID(1)->Body().SetDrag(0, 0);
                ASSERT_TRUE(StepUntilEvent(smooth, 0, HitState::Ball(1))) << speed << " m/s at " << fullness;
                const Vector3 velocity = smooth.GetBallByID(1)->Body().Velocity();
                // The finest grazes may leave the ball without any velocity, and then it has no
                // heading to compare. The contact still has to be named.
                if (velocity != Vector3()) {
                    EXPECT_NEAR(HeadingOf(velocity), std::asin(fullness) * kRadToDeg, 0.05f) << speed << " m/s";
                }
                EXPECT_EQ(smooth.Shot().FirstHitIndex(), 1);
            }
        }
    }
}

TEST_P(BallMotion, EveryPocketTakesASlowAndAFastBall) {
    for (int id = 0; id < kPocketCount; ++id) {
        const PocketMeasures& pocket = measures.pockets[id];
        // The middle of the pocket's back arc gives the way in, and the ball starts 0.2 m in front
        // of the pocket's centre.
        const Vector3 inwards = Heading((pocket.backBegin + pocket.backEnd) / 2);
        const Vector3 from = OnCloth(table, pocket.centre) - inwards * 0.2f;
        // The first only topples in and slides down the mouth wall. The second still enters as a slow ball.
        for (const float speed : {0.33f, 1.0f, 2.0f, table.Tuning().m_fBallMaxVelocity}) {
            SCOPED_TRACE(testing::Message() << "pocket " << id << " at " << speed << " m/s");
            LayOut(table, {{from.x, from.z}});
            table.Shot().Play(BlowAtSpeed(table, inwards, speed));

            const std::vector<int> events = EventsOf(table.CueBall());
            // Fatal and placed first, so a ball that missed ends the test before front() could
            // read an empty list.
            ASSERT_EQ(table.CueBall().HitPocketId(), id);
            EXPECT_EQ(events.front(), HitState::EnterPocket(id));
            EXPECT_THAT(events, Contains(HitState::kPocketWall));
            EXPECT_EQ(events.back(), HitState::kPocketBottom);
            EXPECT_EQ(table.Shot().IntoPocketMask(), 1u);
        }
    }
}

TEST_P(BallMotion, ABallRunningAlongTheCushionPassesTheMiddlePocket) {
    for (const int cushion : {2, 4}) {
        // Puts the centre one radius off the cushion line, so the ball just touches the cushion
        // along the whole run.
        const float z = measures.cushions[cushion].centre.z + (cushion == 2 ? radius : -radius);
        for (const float way : {1.0f, -1.0f}) {
            for (const float speed : {0.9f, 6.0f}) {
                LayOut(table, {{-0.3f * way, z}});
                table.Shot().StartShot(BlowAtSpeed(table, {way, 0, 0}, speed));
                ASSERT_TRUE(StepUntil(table, [&] { return table.CueBall().Position().x * way > 0.3f; }));
                EXPECT_NEAR(table.CueBall().Position().z, z, 1e-4f);
                // Neither the cushion it grazes nor the pocket mouth it crosses may leave an
                // event.
                EXPECT_THAT(EventsOf(table.CueBall()), ElementsAre());
            }
        }
    }
}

TEST(Break, AtFullPowerSendsAtLeastEightBallsToACushionOrPocket) {
    PhysicsTable table(TableKind::Pool);
    for (const float z : {0.0f, 0.05f, -0.15f, 0.3f}) {
        table.Placement().Rack();
        table.Placement().ForceMoveWhiteBall(OnCloth(table, {-0.519f, z}), true);
        const Vector3 direction = table.GetBallByID(1)->Position() - table.CueBall().Position();
        Aim(table, direction);
        table.Shot().Play(StrikeCueBall(table, direction, {}, 1));
        // Joining the masks counts a ball once even if it touched a cushion and then fell. The
        // shift drops bit 0, the cue ball: 0b0111 becomes 0b011, two balls.
        const int count = std::popcount((table.Shot().HitBoardMask() | table.Shot().IntoPocketMask()) >> 1);
        EXPECT_GE(count, 8) << z;
        RecordProperty("from" + std::to_string(z), count);
    }
}

} // namespace
} // namespace billiards
