/*
 * Checks how GlobeData chooses servers, rooms and proxies, how GDUtil hands player data from scene
 * to scene, and how a table turns server seats into local ones. The GlobalData tests fill the
 * shared GlobeData instance through AddRoom and AddServer, then ask it for a choice or a list.
 * Opening hours depend on local time, so those tests place the clock through SetLocalHour. The
 * seat tests need none of this and build their tables directly.
 */
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "tests/shell/ShellFixture.h"

#include <set>

namespace billiards {
namespace {

using namespace testing;

class GlobalData : public ShellFixture {
protected:
    // Setting the clock to a UTC midnight M first reveals the zone offset, as LocalSeconds then
    // returns M plus the offset. Taking that from 2M leaves M minus the offset, to which the hour
    // is added. For hour 22 in a zone 8 hours ahead, UTC becomes 14:30 and local time 22:30. The
    // half hour keeps clear of the boundaries, and hours above 23 run into the next day.
    static void SetLocalHour(int hour) {
        constexpr double kSomeMidnight = 20'000 * 86'400.0;
        Clock::SetUtcSeconds(kSomeMidnight);
        Clock::SetUtcSeconds(2 * kSomeMidnight - Clock::LocalSeconds() + (hour + 0.5) * 3600);
    }
    void AddRoom(int game, int room, const char* least, const char* limit) {
        // The last value is the order value, so room 2 can be recognised by 200 in a list.
        data.AddRoomTypeInfo({game, room, least, limit, 0, room * 100});
    }
    void AddServer(int game, int id, int room, int hoursOpen = 24) {
        data.AddServerInfo({.iGameID = game, .iServerID = id, .iRoomID = room, .iLongTime = hoursOpen});
    }

    GlobeData& data = GlobeData::GetInstance();
};

TEST_F(GlobalData, APlayableServerIsOpenAndAdmitsTheMoney) {
    // The upper limit does not fit into 32 bits, so it must be parsed as a wider number.
    AddRoom(37, 1, "100", "5000000000");
    AddRoom(37, 2, "", "");
    AddRoom(1009, 1, "0", "100");
    AddServer(37, 11, 1);
    AddServer(37, 12, 1);
    // Zero hours means never open, so server 13 is not drawn; 14 is left out because its room has
    // empty money limits, and 15 belongs to another game.
    AddServer(37, 13, 1, 0);
    AddServer(37, 14, 2);
    AddServer(1009, 15, 1);
    const auto drawn = [&](std::int64_t money) {
        std::set<int> ids;
        // The choice varies between calls. If both servers are equally likely, 64 rounds miss one
        // of them with a chance of 1 in 2^63.
        for (int round = 0; round < 64; ++round)
            ids.insert(data.FindCanPlayServerInfo(37, money).iServerID);
        return ids;
    };
    EXPECT_THAT(drawn(100), ElementsAre(11, 12));
    EXPECT_THAT(drawn(99), ElementsAre(0));
    // The lower bound is included and the upper one is not: 100 is admitted, 99 and 5000000000 are
    // not. Server ID 0 means that none was found.
    EXPECT_THAT(drawn(5'000'000'000), ElementsAre(0));
}

TEST_F(GlobalData, TheRoomListIsPaddedWithItsLastItem) {
    const auto orders = [&](int game, int size) {
        std::vector<int> values;
        for (const RoomItemInfo& item : data.FindAllRoomInfo(game, size))
            values.push_back(item.iOrderValue);
        return values;
    };
    AddRoom(37, 1, "0", "0");
    AddRoom(37, 2, "0", "0");
    // Room 9 has a server but no room type, so it is left out of the list.
    for (const int room : {2, 9, 1})
        AddServer(37, room, room);
    EXPECT_THAT(orders(37, 4), ElementsAre(200, 100, 100, 100));
    // The size is a minimum: a request for 1 still returns both rooms. With no room at all there
    // is nothing to pad with, and the list stays empty.
    EXPECT_THAT(orders(37, 1), ElementsAre(200, 100));
    EXPECT_THAT(orders(1009, 4), IsEmpty());
}

TEST_F(GlobalData, OpeningHoursMayPassMidnight) {
    // The closing hour itself is excluded: 20+8 ends at 28, which is 4 in the morning, so hour 3
    // is open and 4 is closed. 8+16 ends exactly at midnight, and 24 hours are open throughout.
    const std::tuple<int, int, int, bool> cases[] = {{20, 8, 22, true},  {20, 8, 3, true},  {20, 8, 4, false},
                                                     {20, 8, 19, false}, {8, 16, 23, true}, {8, 16, 0, false},
                                                     {9, 3, 12, false},  {9, 24, 3, true}};
    for (const auto& [begin, length, hour, open] : cases) {
        const RoomItemInfo room{.pHttpServerInfo = {.iBeginTime = begin, .iLongTime = length}};
        SetLocalHour(hour);
        EXPECT_EQ(GlobeData::CheckRoomTime(room.pHttpServerInfo), open) << begin << "+" << length << " at " << hour;
        const int then = static_cast<int>(Clock::UtcSeconds());
        // The clock moves on by half a day, so the answer has to come from the saved time and not
        // from the present one.
        SetLocalHour(hour + 12);
        EXPECT_EQ(GlobeData::IsRoomTimeAvailable(room, then), open);
    }
}

TEST_F(GlobalData, UnreachableProxiesAreSetAside) {
    data.AddProxyInfo(HttpProxyInfoDef{0x0100007F, 80});
    data.AddProxyInfo(HttpProxyInfoDef{0x0100007F, 81});
    // Both proxies share one IP, so the state has to be kept by address and port together.
    data.SetProxyState("127.0.0.1:80", GlobeData::kProxyNotConnectable);
    EXPECT_THAT(data.GetProxyInfo(), ElementsAre(Field(&ProxyInfo::iProxyPort, 81)));
    EXPECT_THAT(data.GetNotConnectProxyIP(), ElementsAre(0x0100007F));
    EXPECT_FALSE(data.IfGetProxyInfo());
    data.SetProxyState("127.0.0.1:81", GlobeData::kProxyNotConnectable);
    // A new list is wanted only when the last usable proxy has failed.
    EXPECT_TRUE(data.IfGetProxyInfo());
}

TEST_F(GlobalData, VipLevelsPassOverUnsetThresholds) {
    data.m_pServerConfig.llVipInfullNum = {100, 0, 500, 1000};
    // 499 passes the 100, skips the unset second level and misses 500, so it gives 1; 600 gives 3.
    // A threshold that is met exactly counts, so 1000 gives 4.
    EXPECT_THAT((std::array{data.GetVip(50), data.GetVip(499), data.GetVip(600), data.GetVip(1000)}),
                ElementsAre(0, 1, 3, 4));
    // -1 has all 32 bits set, so bit 31 is the last valid one; positions outside 0 to 31 give
    // false rather than an undefined shift.
    EXPECT_TRUE(GlobeData::GetUserInfoFlagOneBit(-1, 31));
    EXPECT_FALSE(GlobeData::GetUserInfoFlagOneBit(-1, 32) || GlobeData::GetUserInfoFlagOneBit(-1, -1));
}

TEST_F(GlobalData, ANewSceneTakesOverFromTheOneBefore) {
    struct Player : FactoryPlayerNode {};
    EnterScene("First");
    EXPECT_FALSE(GDUtil::myPlay());
    GDUtil::init();
    GDUtil::myPlay()->iMoney = 500;
    GDUtil::myPlay()->iAgentID = 9;
    GDUtil::globalParams()->m_iLanguageType = 0;
    // Asking for a more specific type than the one stored gives null, not a wrongly typed pointer.
    EXPECT_FALSE(GDUtil::MyPlay<Player>());
    EXPECT_EQ(GDUtil::globalParams()->iVersion, 20001);

    EnterScene("Second");
    GDUtil::init<Player, void, FactoryGlobalParams>();
    // Money and language pass into the new scene although the player type changes, while the agent
    // ID starts again at 0. The first scene's record stays reachable by its name.
    EXPECT_EQ(GDUtil::MyPlay<Player>()->iMoney, 500);
    EXPECT_EQ(GDUtil::myPlay()->iAgentID, 0);
    EXPECT_EQ(GDUtil::globalParams()->m_iLanguageType, 0);
    EXPECT_EQ(GDUtil::GetPlay("First")->iAgentID, 9);

    EnterScene("Third");
    GDUtil::init();
    // The plain init in the third scene does not take over the 500 of the second.
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 0);
}

TEST(TableSeats, TheOwnPlayerIsAlwaysAtLocalSeatOne) {
    // The results match (seat - own + 1) modulo the number of seats. With 4 seats and own seat 2,
    // server seats 0, 1 and 2 become 3, 0 and 1. Seat -1, or an own seat of -1, gives -1.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {2, 0, {-1, 1, 0, 1}}, {2, 1, {-1, 0, 1, 0}}, {4, 2, {-1, 3, 0, 1}}, {4, -1, {-1, -1, -1, -1}}};
    for (const auto& [seats, own, localSeatsFromMinusOne] : cases) {
        FactoryTableItem table(seats);
        table.MyServerTablePos = own;
        for (int seat = -1; seat < 3; ++seat)
            EXPECT_EQ(table.GetLocalPosByServerPos(seat), localSeatsFromMinusOne[seat + 1]) << seats << own << seat;
    }
}

TEST(TableSeats, LookupsGiveNothingForAnIllegalOrFreeSeat) {
    FactoryTableItem table;
    // Both seats get the same user and the higher one is filled first, so the lookup below shows
    // that the lowest seat wins and not the earliest entry.
    for (const int seat : {3, 1})
        (table.ServerTablePlayers[seat] = std::make_shared<FactoryPlayerNode>())->iUserID = 7;
    EXPECT_EQ(table.GetTablePlayerNum(), 2);
    EXPECT_TRUE(table.FindPlayerByUserID(7) == table.ServerTablePlayers[1].get());
    EXPECT_FALSE(table.FindPlayerByUserID(8) || table.ServerPlayer(4) || table.LocalPlayer(-1) || table.MyPlayer());
}

} // namespace
} // namespace billiards
