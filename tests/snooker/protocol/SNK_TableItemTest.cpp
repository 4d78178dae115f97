/*
 * Checks the snooker table's bookkeeping: which balls may be hit first, where to aim, what is left
 * to score and which place each pot gets. Both tests pot balls into a table of their own, then
 * read its answers or its public fields.
 */
#include "snooker/protocol/SNK_TableItem.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

TEST(SnookerTableItem, TheTargetDecidesTheLegalBallsTheFirstAimAndThePointsLeft) {
    // Ids 1 to 10 are reds, 11 to 16 colours. A standing red is worth 8, itself and a black, and
    // the six colours 27: with 3 down, 7 * 8 + 27 = 83, or 90 while the third red's colour is
    // still due.
    const struct {
        int pottedUpTo, target, firstLegal, lastLegal, aim, points;
    } cases[] = {
        {0, 0, 1, 10, 1, 107}, {3, 0, 1, 10, 4, 83},    {3, 1, 11, 16, 11, 90},  {10, 1, 11, 16, 11, 34},
        {10, 0, 1, 10, 0, 27}, {10, 2, 11, 11, 11, 27}, {12, 4, 13, 13, 13, 22}, {15, 7, 16, 16, 16, 7},
    };
    for (const auto& [pottedUpTo, target, firstLegal, lastLegal, aim, points] : cases) {
        SCOPED_TRACE(testing::Message() << pottedUpTo << " down, target " << target);
        SNK_TableItem table;
        for (int id = 1; id <= pottedUpTo; ++id)
            table.SetBallIntoPocket(id);
        table.iPlayerNextBallIndex = target;
        for (int id = -1; id <= kLastColourId + 1; ++id)
            EXPECT_EQ(table.IsNowPlayerCanFirstHitBall(id), id >= firstLegal && id <= lastLegal) << id;
        EXPECT_EQ(table.GetNowPlayerFirstAimBall(), aim);
        EXPECT_EQ(table.TableRemainMaxScore(), points);
    }
}

TEST(SnookerTableItem, EachPotGetsAPlaceThatARespotDoesNotFree) {
    SNK_TableItem table;
    EXPECT_TRUE(table.SetBallIntoPocket(4));
    for (const int id : {4, kCueBallId, -1, 17})
        EXPECT_FALSE(table.SetBallIntoPocket(id)) << id;
    table.SetBallIntoPocket(16);
    for (const int id : {16, -1, 17})
        table.BakcBallOnTable(id);
    // Third place: the refused pots took none, and ball 16 keeps the second though it is back on
    // the table.
    table.SetBallIntoPocket(2);
    EXPECT_TRUE(table.IsBallOnTable(16));
    EXPECT_EQ(table.m_iIsBallInPocket[2], 3);

    table.OneGameReset();
    table.SetBallIntoPocket(4);
    EXPECT_EQ(table.m_iIsBallInPocket[4], 1);
}

} // namespace
} // namespace billiards
