/*
 * Checks which four rooms a player is offered and how a room's money limits are written.
 * RoomsShown sends generated rooms through SortedAndPadded and then Window, and reduces the result
 * to ids, so each expectation reads as the row on the screen.
 */
#include "lobby/panels/RoomChoice.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

/// Room n, from 1, admits n thousand; they come in reverse order.
std::vector<int> RoomsShown(int roomCount, std::int64_t money) {
    std::vector<HttpRoomTypeInfo> rooms;
    for (int id = roomCount; id > 0; --id)
        rooms.push_back({.iRoomID = id, .szMinMoneyLimit = std::to_string(id * 1000), .iIfFreeRoom = id});
    rooms = RoomChoice::SortedAndPadded(rooms);
    std::vector<int> ids;
    for (const HttpRoomTypeInfo& room : RoomChoice::Window(rooms, money))
        ids.push_back(room.iRoomID);
    return ids;
}

TEST(RoomChoice, FourSlotsAreFilledAndEndWithTheBestAffordableRoom) {
    using Ids = std::vector<int>;
    // Fewer than four rooms are repeated in order until the slots are full.
    EXPECT_EQ(RoomsShown(1, 0), (Ids{1, 1, 1, 1}));
    EXPECT_EQ(RoomsShown(2, 0), (Ids{1, 1, 2, 2}));
    EXPECT_EQ(RoomsShown(3, 0), (Ids{1, 2, 3, 3}));
    EXPECT_EQ(RoomsShown(7, 0), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(RoomsShown(7, 4999), (Ids{1, 2, 3, 4}));
    // Room 5 is the best that 5000 affords, so the window is 2 to 5. With 4999 it stays at 1 to 4,
    // and with 9000 it stops at the last room.
    EXPECT_EQ(RoomsShown(7, 5000), (Ids{2, 3, 4, 5}));
    EXPECT_EQ(RoomsShown(7, 9000), (Ids{4, 5, 6, 7}));
}

TEST(RoomChoice, AnEmptyLimitIsOpen) {
    HttpRoomTypeInfo room{.szMinMoneyLimit = "2500"};
    RoomChoice::FillEmptyLimits(room);
    // This filler stands for no upper limit, and LimitsText writes it as a plus sign.
    EXPECT_EQ(room.szMaxMoneyLimit, "999999999999999");
    EXPECT_EQ(RoomChoice::LimitsText(room), "2.5K +");
    room.szMaxMoneyLimit = "1000000";
    EXPECT_EQ(RoomChoice::LimitsText(room), "2.5K ~ 1M");
}

} // namespace
} // namespace billiards
