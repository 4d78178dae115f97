/*
 * Checks the rules of a whole shot: what the aim line promises, whether the first contact keeps
 * it, which contacts are reported and when the shot ends. Most tests lay out a few balls, aim,
 * strike, and then read the masks and events. Some build a second table with changed tuning to
 * reach an ending that the normal cloth would not give. One plays the same shot on a copy and
 * compares the payloads.
 */
#include "tests/physics/TableTesting.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

using testing::ElementsAre;

using Shot = BothTables;
ON_BOTH_TABLES(Shot);

TEST_P(Shot, TheAimLineNamesTheFirstBallCushionOrPocket) {
    // Level with pocket 1 in x, so that heading 90 runs straight into it.
    const TablePoint start{measures.pockets[1].centre.x, 0};
    LayOut(table, {start, {0.5f, radius}});
    const auto aim = [&](float heading, float reach = 6) {
        return PredictAim(table, table.CueBall().Position(), Heading(heading), reach);
    };

    const AimHitInfo ball = aim(0).info;
    EXPECT_EQ(ball.iAimHitType, AimHitInfo::kBall);
    EXPECT_EQ(ball.iBallID, 1);
    // The centres are one radius apart across the line, so contact comes √3 radii short of the
    // ball. The object ball leaves at asin 1/2 = 30 degrees and the cue ball at a right angle to
    // it, -60.
    EXPECT_NEAR(ball.ptAimHitCenter.x, 0.5f - std::sqrt(3.0f) * radius, 1e-5f);
    EXPECT_NEAR(HeadingOf(ball.v3HitBallDir), 30, 0.01f);
    EXPECT_NEAR(HeadingOf(ball.v3AimWhiteBallRefectDir), -60, 0.01f);

    const AimHitInfo cushion = aim(60).info;
    EXPECT_EQ(cushion.iAimHitType, AimHitInfo::kCushion);
    EXPECT_NEAR(HeadingOf(cushion.v3AimWhiteBallRefectDir), -60, 0.01f);
    EXPECT_EQ(cushion.strHitObjName, "Board_RightToppart_mid");

    // A pocket ends the line as a hit but has no type of its own. A line that runs out of reach is
    // no hit at all.
    EXPECT_TRUE(aim(90).hit);
    EXPECT_EQ(aim(90).info.iAimHitType, AimHitInfo::kNothing);
    EXPECT_FALSE(aim(0, 0.2f).hit);
}

TEST_P(Shot, TheObjectBallLeavesAsPromisedWhateverTheSpinAndSpeed) {
    for (const float speed : {0.6f, 3.0f, table.Tuning().m_fBallMaxVelocity}) {
        // In ball radii across the line of the shot. The sine of the angle is half of it: 1.6
        // gives asin 0.8, about 53.1 degrees, and 1.999 is the barest graze.
        for (const float offset : {0.0f, 0.7f, 1.6f, 1.999f}) {
            for (const float gap : {0.0f, 0.002f, 0.2f}) {
                SCOPED_TRACE(testing::Message() << speed << " m/s, offset " << offset << ", gap " << gap);
                // Places the cue ball back from the point of contact by the gap. With gap 0 the
                // balls touch before the blow.
                LayOut(table, {{-gap - radius * std::sqrt(4 - offset * offset), 0}, {0, offset * radius}});
                Aim(table, Heading(0));
                table.Shot().StartShot(BlowAtSpeed(table, Heading(0), speed, {0.6f, 0}));
                ASSERT_TRUE(StepUntilEvent(table, 1, HitState::Ball(0)));
                const Vector3 velocity = table.GetBallByID(1)->Body().Velocity();
                EXPECT_NEAR(HeadingOf(velocity), std::asin(offset / 2) * kRadToDeg, 0.01f);
                // Even a graze has to send the ball off at about 0.02 m/s, so that its heading can
                // be seen.
                EXPECT_GE(velocity.Length(), 0.0199f);
                EXPECT_EQ(table.Shot().FirstHitIndex(), 1);
            }
        }
    }
}

TEST_P(Shot, OnlyCushionsAfterTheFirstBallCount) {
    const float end = measures.cushions[1].centre.x;
    // The object ball lies behind the cue ball, which reaches it only after coming back from the
    // end cushion. That cushion came before the first ball and leaves the mask empty.
    LayOut(table, {{end - 0.2f, 0}, {end - 0.5f, 0}});
    Aim(table, Heading(0));
    table.Shot().Play(BlowAtSpeed(table, Heading(0), 1.2f));
    EXPECT_THAT(EventsOf(table.CueBall()), ElementsAre(HitState::kCushion, HitState::Ball(1)));
    EXPECT_EQ(table.Shot().FirstHitIndex(), 1);
    EXPECT_EQ(table.Shot().HitBoardMask(), 0u);

    // Three balls in a line pass the blow on, so ball 2 runs to the cushion after the first
    // contact and sets bit 2, 0b100.
    LayOut(table, {{end - 0.9f, 0}, {end - 0.7f, 0}, {end - 0.3f, 0}});
    table.Shot().Play(BlowAtSpeed(table, Heading(0), 1.3f));
    EXPECT_EQ(table.Shot().FirstHitIndex(), 1);
    EXPECT_EQ(table.Shot().HitBoardMask(), 0b100u);
    EXPECT_THAT(table.Shot().HitBoardBalls(), ElementsAre(2));
}

TEST_P(Shot, ThatFallsShortPromisesNothingAndLeavesEveryBallSolid) {
    LayOut(table, {{-0.5f, 0}, {0.5f, 0}, {-0.5f, 0.3f}});
    Aim(table, Heading(0));
    table.Shot().Play(StrikeCueBall(table, Heading(0), {}, 0.03f));
    // Index 0 means that no ball was hit, although the aim line had named ball 1.
    EXPECT_EQ(table.Shot().FirstHitIndex(), 0);
    EXPECT_TRUE(LiesAt(table, 1, {0.5f, 0}));
    EXPECT_TRUE(table.Placement().CheckBallTouchable(2));
}

TEST_P(Shot, ThatNeverRestsEndsBeforeItsTimesOverflow) {
    TableTuning tuning = table.Tuning();
    tuning.m_fBallDrag = tuning.m_fBallAngularDrag = 0;
    tuning.m_dragChangeType = DragChangeTypeDef::NONE;
    tuning.clothMaterial.rollingResistance = 0;
    PhysicsTable endless(GetParam(), tuning);
    LayOut(endless, {{-0.9f, 0}});
    endless.Shot().Play(BlowAtSpeed(endless, Heading(0), 0.05f));
    // Times are sent as 16-bit counts of 0.0005 s, which end at 65535, about 32.77 s. The shot has
    // to be stopped just before that, with the ball's velocity set to zero.
    EXPECT_NEAR(endless.Shot().Payload().Duration(), 32.7f, 0.01f);
    EXPECT_EQ(endless.CueBall().Body().Velocity(), Vector3());
}

TEST_P(Shot, EndsWhenTheLastBallStopsThoughTheCueBallStillSpinsWhereItStands) {
    // A stun with side, head on: the cue ball stops dead and keeps its side for seconds. On a slow cloth the
    // object ball stops long before that.
    TableTuning tuning = table.Tuning();
    tuning.clothMaterial.rollingResistance = 0.1f;
    PhysicsTable slow(GetParam(), tuning);
    LayOut(slow, {{-0.5f, 0}, {-0.5f + 2 * radius + 0.01f, 0}});
    Aim(slow, Heading(0));
    slow.Shot().StartShot(BlowAtSpeed(slow, Heading(0), 1, {0.6f, 0}));
    float stillSince = 0, spinAtTheEnd = 0;
    while (slow.Shot().InMove()) {
        const BodyMotion cue = slow.CueBall().Body().Motion();
        // The cue ball is judged by its velocity alone, since spinning on the spot must not
        // prolong the shot. The time is noted before the step, so the end may come up to two steps
        // later.
        if (slow.IsMoving(slow.GetBallByID(1)->Body().Motion()) || cue.velocity.Length() > tuning.m_fBallStopVelocity)
            stillSince = slow.Shot().MoveTime();
        // Also taken before the step, so it keeps the spin from the last state in which the shot
        // was still running.
        spinAtTheEnd = cue.angularVelocity.y;
        slow.Shot().Step();
    }
    EXPECT_GT(std::abs(spinAtTheEnd), 5) << "the cue ball should still spin";
    EXPECT_NEAR(slow.Shot().MoveTime(), stillSince, 2 * ShotSimulation::kStepSeconds);
}

TEST_P(Shot, WaitsForABallOnTheLipToDrop) {
    const PocketMeasures& pocket = measures.pockets[1];
    const Vector3 inwards = Heading((pocket.backBegin + pocket.backEnd) / 2);
    // Its centre just beyond the rim: taken by the pocket, but still held up by the lip.
    const Vector3 lip = OnCloth(table, pocket.centre) - inwards * (pocket.radius + PhysicsTable::kSensorMargin / 2);
    LayOut(table, {{pocket.centre.x, measures.centreLineZ}, {lip.x, lip.z}});
    // Too slow to count as moving: only the ball on the lip can keep the shot going.
    table.Shot().Play(BlowAtSpeed(table, -inwards, 0.01f));

    const BallListener& ball = *table.GetBallByID(1);
    // Only bit 1 is set: the ball on the lip fell and the cue ball did not.
    EXPECT_EQ(table.Shot().IntoPocketMask(), 0b10u);
    const Keyframes::View sent = ball.GetMoveInfoArr();
    EXPECT_EQ(sent.back().iState, HitState::kPocketBottom);
    // The last pose that is shown before the ball is hidden lies below the cloth.
    ASSERT_GE(sent.size(), 2u);
    // The size is unsigned, so on a shorter list the subtraction would wrap round. The assertion
    // above rules that out.
    EXPECT_LT(sent[sent.size() - 2].ptPos.y, measures.clothHeight);
}

TEST_P(Shot, TriedOnACopyEndsAsOnTheTableItself) {
    const auto play = [](PhysicsTable& on, Vector3 direction) {
        on.Placement().PrepareTurn(false, false);
        Aim(on, direction);
        on.Shot().Play(StrikeCueBall(on, direction, {0.3f, 200}, 0.6f));
    };
    // One ball is missing on the table but present on the new copy, so the copying has to carry
    // over absence too.
    table.GetBallByID(13)->TakeOffTable();
    PhysicsTable trial(GetParam());
    // Leaves the trial table with moved balls and the records of another shot. Any of it that
    // survived the copying could show in the payload.
    play(trial, Heading(33));
    trial.CopyBallsFrom(table);

    const Vector3 direction = table.GetBallByID(2)->Position() - table.CueBall().Position();
    play(trial, direction);
    play(table, direction);
    EXPECT_TRUE(trial.Shot().Payload() == table.Shot().Payload());
}

TEST(SnookerShot, TheFirstContactIsLegalOnlyOnABallThatIsOn) {
    PhysicsTable table(TableKind::Snooker);
    // Target 0 allows balls 1 to 10 and target 1 any of 11 to 16. From 2 on it names one ball,
    // nine higher: 2 is ball 11 and 7 is ball 16. For -1 nothing is legal.
    const std::pair<int, std::vector<int>> cases[] = {
        {-1, {}}, {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {1, {11, 12, 13, 14, 15, 16}}, {2, {11}}, {7, {16}}};
    for (const auto& [target, expected] : cases) {
        std::vector<int> legal;
        // Starts at 0, no ball hit, which must not be legal for any of these targets. Setting the
        // first hit directly tests the rule without playing a shot.
        for (int first = 0; first <= 16; ++first) {
            table.Shot().SetFirstHitByNet(first);
            if (table.Shot().IsFirstHitLegal(target))
                legal.push_back(first);
        }
        EXPECT_EQ(legal, expected) << target;
    }
}

} // namespace
} // namespace billiards
