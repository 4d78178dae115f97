/*
 * Drags the cue ball, a colour and the aiming wheel with the mouse in a running match, and checks
 * that they follow it and which messages reach the server. Positions are compared on the screen,
 * in pixels, so the camera's projection is part of what is tested.
 */
#include "foundation/dispatch/InsideMsgUtil.h"
#include "match/controller/MatchViews.h"
#include "snooker/controller/ColourBallListener.h"
#include "snooker/scene/SNK_GameDefine.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards {
namespace {

struct SnookerControlsInAMatch : MatchFixture {
    SnookerControlsInAMatch() : MatchFixture("snooker") {}

    // The stick's heading over the cloth, from its own position towards the cue ball; 0 points
    // along +z.
    float AimDegrees() {
        const Vector3 aim = PositionOf(0) - world.FindComponent<ITableView>()->GetStick()->Position();
        return std::atan2(aim.x, aim.z) * kRadToDeg;
    }
};

TEST_F(SnookerControlsInAMatch, TheCueBallAndTheStickFollowTheMouseToThePixel) {
    StartGame(Breaker::Player);
    const Vector2 start = ScreenPointOf(PositionOf(0));
    Drag(start, start + Vector2(-2, 1));
    EXPECT_LT(Distance(ScreenPointOf(PositionOf(0)), start + Vector2(-2, 1)), 0.05);

    const float before = AimDegrees();
    Drag("MiaoZhunQi_mask", {0, 3});
    // The wheel turns the aim by 2 degrees per 720 pixels, so 3 pixels give about -0.0083.
    // DeltaAngle keeps the difference right where the angle wraps round.
    EXPECT_NEAR(DeltaAngle(before, AimDegrees()), -2.0 * 3 / 720, 0.002);
}

TEST_F(SnookerControlsInAMatch, TheGripMovesThePickedColourAndTheOpponentIsTold) {
    constexpr int kBlue = 14;
    StartGame(Breaker::Player);
    const Vector3 cueBall = PositionOf(0);
    const Vector2 start = ScreenPointOf(PositionOf(kBlue));
    ColourBallListener::iTestMoveBallID = kBlue;
    InsideMsgUtil::SendInsideMsg(SNK_GameDefine::TEST_MOVE_COLOR_BALL, kBlue);
    Drag(start, start + Vector2(40, 60));
    EXPECT_LT(Distance(ScreenPointOf(PositionOf(kBlue)), start + Vector2(40, 60)), 0.05);
    EXPECT_EQ(PositionOf(0), cueBall);
    Await("the colour's place", [&] { return wire.fromClient.Count(0xA022) == 1; });
    // The colour must travel in its own message; one for the cue ball would move the wrong ball at
    // the opponent's end.
    EXPECT_EQ(wire.fromClient.Count(MatchMessage::kMoveWhiteBall), 0);
}

} // namespace
} // namespace billiards
