/*
 * Follows clients from login through sitting down and getting ready to the end of a game, and
 * checks what each of them and the opponent is told. Tests state the exact order of messages,
 * because Expect throws on any other type and Sit has already read a client's own messages up to
 * its 0xA002. The next 0xA002 is thus about the opponent. Where something must have no effect, the
 * test shows it by a round trip or by the message that comes next.
 */
#include "eightball/protocol/wire/EB_Messages.h"
#include "foundation/wire/LobbyReplies.h"
#include "tests/server/flows/ServerFixture.h"

namespace billiards::server {
namespace {

using Seating = ServerFixture;

TEST_F(Seating, TwoClientsLogInSitSeeEachOtherAndGetReady) {
    const int firstId = settings.AccountFor("eight-ball-1").userId;
    ScriptedClient first = Connect("eight-ball-1");
    const auto login = first.Expect<AuthenResDef>(0xFFA1);
    // The unary plus turns one-byte fields into int, so that a failure prints them as numbers and
    // not as characters.
    EXPECT_EQ(std::pair(+login.ErrorCode, login.UserID), std::pair(0, firstId));
    EXPECT_EQ(first.Expect<GameInfoResDef>(0xA001).ResType, 0);
    // The message of type 2 gets no answer: the next one to arrive carries type 0.
    first.Send(0xFF05, NetWorkTestDef{.Type = 2});
    first.Send(0xFF05, NetWorkTestDef{.Type = 0});
    EXPECT_EQ(first.Expect<NetWorkTestDef>(0xFF05).Type, 0);

    first.Send(0xA008, GameSitDownReqDef{.TableNumExtra = -1});
    EXPECT_EQ(first.Expect<GameSitDownResDef>(0xA009).Result, SitDownStatus::Success);
    const auto terms = first.Expect<GameInfoResDef>(0xA001);
    // The terms come again after sitting down, now with type 2 where the login brought type 0.
    EXPECT_EQ(std::tuple(+terms.ResType, +terms.MinStartNum, terms.BasePoint, terms.SendCardTime),
              std::tuple(2, 2, 10'000, 30));
    EXPECT_EQ(first.Expect<ClientPlayerInfoDef>(0xA002).UserID, firstId);

    ScriptedClient second = Sit("eight-ball-2");
    EXPECT_EQ(second.Expect<ClientPlayerInfoDef>(0xA002).UserID, firstId);
    const auto seen = first.Expect<ClientPlayerInfoDef>(0xA002);
    EXPECT_EQ(std::tuple(seen.szNickName, +seen.cServerTablePos, +seen.cIfReady), std::tuple("Maya", 2, 0));

    second.Send(0xA005, MsgHeadDef{});
    // Pressing ready twice counts once: this client gets one notice and then nothing.
    second.Send(0xA005, MsgHeadDef{});
    EXPECT_EQ(second.Expect<GamePlayerReadyNoticeDef>(0xA006).cTableNumExtra, 2);
    second.ExpectNothing();
    first.Send(0xA005, MsgHeadDef{});
    // The first 2 comes from the opponent's press. The client's own press then brings a notice for
    // each seat, 2 and 1.
    for (const int seat : {2, 2, 1})
        EXPECT_EQ(first.Expect<GamePlayerReadyNoticeDef>(0xA006).cTableNumExtra, seat);
    EXPECT_TRUE(IsValid(first.Expect<EB_GameStartServerDef>(0xA010)));
    EXPECT_EQ(first.Expect<EB_HitServerDef>(0xA011).cTableNumExtra, 1);
}

TEST_F(Seating, AWrongTokenOrGarbageCostsOnlyThatConnection) {
    SeatAndReady("eight-ball");
    BothGet<MsgHeadDef>(0xA010);
    BothGet<MsgHeadDef>(0xA011);

    ScriptedClient impostor(PortOf(103));
    AuthenReqDef login = LoginOf("eight-ball-1");
    login.UserToken.pop_back();
    impostor.Send(0xFFA0, login);
    impostor.Send(0xFF01, CommonKeepAliveMsgDef{});
    EXPECT_EQ(impostor.Expect<AuthenResDef>(0xFFA1).ErrorCode, 2);
    impostor.ExpectClosed();

    const DataPackDefault frames;
    // In turn: text that is no frame, an empty frame, a login cut down to its head, and a request
    // to sit before any login.
    for (const Bytes& garbage : {CopyBytes(AsBytes("GET / HTTP/1.1\r\n")), frames.Pack({}, false),
                                 frames.Pack(Compose(0xFFA0, MsgHeadDef{}), false),
                                 frames.Pack(Compose(0xA008, GameSitDownReqDef{}), false)}) {
        ScriptedClient client(PortOf(103));
        client.SendRaw(garbage);
        client.ExpectClosed();
    }
    // The game that began before the bad connections still goes on.
    Play(0, {1, Ball(1)});
    BothGet<MsgHeadDef>(0xA011);
}

TEST_F(Seating, PlayersMeetOnlyInTheSameGameRoomAndParty) {
    settings.AccountFor("private-2").playsInAnyRoom = false;
    ScriptedClient host = Sit("private-1");
    ScriptedClient otherRoom = Sit("lobby", 101);
    ScriptedClient otherGame = Sit("snooker-2");
    ScriptedClient inPublic = Sit("eight-ball-1");
    ScriptedClient guest = Sit("private-2");
    EXPECT_EQ(host.Expect<ClientPlayerInfoDef>(0xA002).szNickName, "Dewi");
    // All three sat down before the guest, and none was shown another player.
    for (ScriptedClient* alone : {&otherRoom, &otherGame, &inPublic})
        alone->ExpectNothing();
}

TEST_F(Seating, TheStandingOpponentTakesOnTheNewcomersRoom) {
    ScriptedClient opponent = Sit("eight-ball-2");
    ScriptedClient player = Sit("eight-ball-1", 101);
    player.Expect(0xA002);
    // The terms are now those of room 101, with a base of 500.
    EXPECT_EQ(opponent.Expect<GameInfoResDef>(0xA001).BasePoint, 500);
    // Both seats are shown anew; a newcomer to the same room brings only one 0xA002.
    opponent.Skip({0xA002, 0xA002});
}

TEST_F(Seating, ChangingTableOrHangingUpFreesTheSeatAndTheReadyMarks) {
    players.push_back(Sit("eight-ball-1"));
    players.push_back(Sit("eight-ball-2"));
    players[0].Send(0xA005, MsgHeadDef{});
    for (ScriptedClient& player : players)
        player.Skip({0xA002, 0xA006});

    players[1].Send(0xA003, PlayerLeaveTableReqDef{.iLeaveState = 2});
    const auto notice = BothGet<PlayerLeaveTableNoticeDef>(0xA004);
    EXPECT_EQ(std::pair(notice.iLeaveState, +notice.cTableNumExtra), std::pair(2, 2));
    players[1].Send(0xA008, GameSitDownReqDef{});
    players[1].Send(0xA005, MsgHeadDef{});
    // One ready notice and no start: the mark that player 0 had set is gone since the opponent
    // left.
    players[0].Skip({0xA002, 0xA006});

    players[1].HangUp();
    // State 0, as no game was running; during a game the notice says 1.
    EXPECT_EQ(players[0].Expect<PlayerLeaveTableNoticeDef>(0xA004).iLeaveState, 0);
}

TEST_F(Seating, ASecondLoginTakesOverTheGameButCannotStartAnother) {
    SeatAndReady("eight-ball");
    players[0].Skip({0xA010, 0xA011});

    // Room 203 belongs to another game, so the login fails with code 1 and names the game and room
    // where the account is playing.
    const auto blocked = Connect("eight-ball-1", 203).Expect<AuthenResDef>(0xFFA1);
    EXPECT_EQ(std::tuple(+blocked.ErrorCode, blocked.GameID, blocked.CenterServerID), std::tuple(1, 1009, 103));

    // Room 101 has the same game, so the login takes over the seat although play goes on in room
    // 103. The new connection is shown both players and the turn, and the old one is told and
    // closed.
    ScriptedClient again = Connect("eight-ball-1", 101);
    again.Skip({0xFFA1, 0xA001, 0xA002, 0xA002, 0xA007, 0xA011});
    EXPECT_EQ(players[0].Expect<CommonClientResDef>(0xFF04).iResult, 1);
    players[0].ExpectClosed();
    again.ExpectNothing();
}

TEST_F(Seating, ChatReachesBothUnlessItsSenderIsForged) {
    SeatAndReady("eight-ball");
    BothGet<MsgHeadDef>(0xA010);
    BothGet<MsgHeadDef>(0xA011);
    // Positions count from 0 here, so this message claims to come from the opponent. Had it been
    // passed on, both would read index 1 before 2.
    players[1].Send(0xA00C, FaceChatMsgDef{.SenderPos = 0, .ChatType = GameChatType::Emoji, .ChatIndex = 1});
    players[1].Send(0xA00C, FaceChatMsgDef{.SenderPos = 1, .ChatType = GameChatType::Emoji, .ChatIndex = 2});
    EXPECT_EQ(BothGet<FaceChatMsgDef>(0xA00C).ChatIndex, 2);
}

TEST_F(Seating, ALoserWhoIsTooPoorSitsAgainAfterRelief) {
    // The base of 10'000 leaves the loser 500 of 10'500 and lifts the winner from 100'000 to
    // 110'000, above the limit of 105'000. Neither can stay.
    settings.AccountFor("eight-ball-1").money = 10'500;
    settings.RoomFor(103).maxMoney = 105'000;
    SeatAndReady("eight-ball");
    players[0].Send(0xA015, EB_HitResultInfoDef{{.cFirstHitIndex = -1}});
    for (const auto& [seat, afterGame] : {std::pair{0, 2}, {1, 3}}) {
        players[seat].Skip({0xA010, 0xA011});
        const auto result = players[seat].Expect<EB_GameResultServerDef>(0xA020);
        EXPECT_EQ(result.cIfLeaveTable, afterGame);
        EXPECT_EQ(result.liNewMoney, (std::array<std::int64_t, 2>{500, 110'000}));
    }
    players[1].Expect(0xA004);
    players[1].Send(0xA008, GameSitDownReqDef{});
    // The winner is now too rich for the room and gets 0xFF04 where 0xA009 would grant the seat.
    players[1].Expect(0xFF04);

    // Two reliefs are left, and 10'000 on top of the remaining 500 makes the 10'500 that the
    // refresh shows. That is enough to sit again.
    EXPECT_EQ(AskLobby(LobbyHead("eight-ball-1", 16)), XConvert::ToByte(CommonRes{}, GetReliefRes{2, 10'000}));
    players[0].Send(0xE018, RefreshUserInfoReqDef{.iType = 1});
    EXPECT_EQ(players[0].Expect<RefreshUserInfoResDef>(0xE018).liMoney, 10'500);
    players[0].Send(0xA008, GameSitDownReqDef{});
    players[0].Expect(0xA009);

    const Account& winner = settings.AccountFor("eight-ball-2");
    EXPECT_EQ(AskLobby(GetOneUserGameInfoReqDef{LobbyHead(winner.login, 19), winner.userId}),
              XConvert::ToByte(CommonRes{}, winner.userId, 2, OneUserGameInfoDef{1009, 5, 3, "10000"},
                               OneUserGameInfoDef{37, 0, 0, "0"}));
}

} // namespace
} // namespace billiards::server
