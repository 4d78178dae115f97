/*
 * Checks the eight-ball rules kept by the table item, without any scene. Potted balls and the
 * owner of the small group decide which ball the shooter may hit first and whether the 8 may be
 * potted; resets decide how much of that survives.
 */
#include "eightball/protocol/EB_TableItem.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

TEST(EightBallTableItem, TheGroupsAndWhatIsLeftOfThemDecideTheLegalBalls) {
    constexpr int kOpen = EB_TableItem::kNoSeat;
    const struct {
        int ownerOfSmall, pottedUpTo;
        /// For the shooter in seat 0: ball 7, the 8 and ball 15.
        bool small, eight, big;
    } cases[] = {
        {kOpen, 0, true, false, true}, {kOpen, 7, true, true, true}, {0, 6, true, false, false},
        {0, 7, false, true, false},    {1, 7, false, false, true},
    };
    for (const auto& [ownerOfSmall, pottedUpTo, small, eight, big] : cases) {
        SCOPED_TRACE(testing::Message() << pottedUpTo << " down, small balls to " << ownerOfSmall);
        EB_TableItem table;
        table.m_iNowShootPlayer = 0;
        table.m_iPlayerIndexOfSmallNumBalls = ownerOfSmall;
        for (int id = 1; id <= pottedUpTo; ++id)
            table.SetBallIntoPocket(id);
        EXPECT_EQ(table.IsNowPlayerCanFirstHitBall(7), small);
        EXPECT_EQ(table.IsNowPlayerCanFirstHitBall(8), eight);
        EXPECT_EQ(table.IsNowPlayerCanFirstHitBall(15), big);
        // The verdict on the 8 is stored, so it has to be worked out again after the balls change
        // and before it is read.
        table.CheckCan8IntoPocket();
        EXPECT_EQ(table.Is8CanIntoPocket(), eight);
    }
}

TEST(EightBallTableItem, ANewRackKeepsTheShooterAndTheGroupsAndANewGameDoesNot) {
    EB_TableItem table;
    table.m_iNowShootPlayer = table.m_iPlayerIndexOfSmallNumBalls = 1;
    table.m_bFirstRealShoot = true;
    table.SetBallIntoPocket(8);
    // Ball numbers end at 15, so 16 must be refused.
    EXPECT_FALSE(table.SetBallIntoPocket(16));

    table.OneGameReset(true);
    EXPECT_TRUE(table.IsBallOnTable(8) && table.IsBallInHandRestricted() && table.IsDiffBall());
    EXPECT_EQ(table.m_iNowShootPlayer, 1);
    table.OneGameReset(false);
    EXPECT_FALSE(table.IsDiffBall());
    EXPECT_EQ(table.m_iNowShootPlayer, EB_TableItem::kNoSeat);
}

} // namespace
} // namespace billiards
