/*
 * Asks the lobby over HTTP for logins, room lists, relief, packs and error reports, and checks
 * both the answers and the refusals. Most requests go through AskLobby, which encrypts them and
 * returns the decoded reply; a test then compares its bytes or parses them from an offset that
 * each read moves on. The server starts with the first request or connection, so tests change the
 * settings before that.
 */
#include "foundation/wire/Crypto.h"
#include "foundation/wire/LobbyReplies.h"
#include "tests/server/flows/ServerFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace billiards::server {
namespace {

using Lobby = ServerFixture;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The guest and room replies open with a four-byte result; their own fields begin after it.
constexpr std::size_t kAfterResult = 4;

// Asks for the exact length as well as a nonzero result, so a reply that carries anything more
// does not count as a refusal.
bool IsRefusal(const Bytes& reply) {
    return XConvert::ToObject<CommonRes>(reply).iResult != 0 && reply.size() == 132;
}

TEST_F(Lobby, RefusesAWrongSignatureTokenOrShape) {
    RoomInfoMsg request{LobbyHead("lobby", 8)};
    // The unchanged request succeeds first, so each refusal below comes from the one thing
    // changed: the salt, a body cut down to its head, or an unknown type.
    EXPECT_FALSE(IsRefusal(AskLobby(request)));
    EXPECT_TRUE(IsRefusal(AskLobby(XConvert::ToByte(request), "another salt")));
    EXPECT_TRUE(IsRefusal(AskLobby(request.msgHead)));
    EXPECT_TRUE(IsRefusal(AskLobby(LobbyHead("lobby", 999))));
    for (const int type : {7, 8, 9, 16, 19}) {
        request.msgHead.iMsgType = type;
        // A real token, but of another account than the user id in the head.
        request.msgHead.szUserToken = settings.AccountFor("snooker-1").token;
        EXPECT_THAT(std::string(AsText(AskLobby(request))), HasSubstr("log in again")) << type;
    }
    EXPECT_THAT(Http("GET /lobby?v=%%%"), StartsWith("HTTP/1.1 200"));
}

TEST_F(Lobby, HandsOutNoAccountForAnEmptyPasswordOrAWrongGuestCode) {
    EXPECT_TRUE(IsRefusal(AskLobby(UserIDPwdLoginReqDef{LobbyHead("lobby", 88), Md5Hex({})})));

    const auto guestFor = [&](int userId, const std::string& code) {
        std::size_t offset = kAfterResult;
        return XConvert::ToObject<GuestLoginResDef>(
            AskLobby(GuestLoginReqDef{{.iMsgType = 6, .iUserID = userId}, code}), offset);
    };
    const int member = settings.AccountFor("lobby").userId;
    const GuestLoginResDef guest = guestFor(member, "");
    // A member's id without a code yields a new guest, not the member. A wrong code for a guest
    // likewise yields another guest, and only the right code returns the same one.
    EXPECT_NE(guest.iUserID, member);
    EXPECT_NE(guestFor(guest.iUserID, "a guess").iUserID, guest.iUserID);
    EXPECT_EQ(guestFor(guest.iUserID, guest.szGuestCode).iUserID, guest.iUserID);
}

TEST_F(Lobby, TheSecondPortOfARoomChecksTheToken) {
    ScriptedClient client(PortOf(101) + 1);
    AuthenReqDef login = LoginOf("lobby");
    login.UserToken = "a guess";
    client.Send(0xFFA0, login);
    client.ExpectClosed();
}

TEST_F(Lobby, ListsRoomsWithTheirPlayersAndNoServerForAFullOne) {
    // With one seat the filler alone makes room 101 full. Both clients must live to the end of the
    // test, since their destructors hang up.
    settings.RoomFor(101).seats = 1;
    const ScriptedClient filler = Sit("eight-ball-1", 101);
    const ScriptedClient snookerPlayer = Sit("snooker-1");

    const Bytes reply = AskLobby(RoomInfoMsg{LobbyHead("lobby", 8)});
    std::size_t offset = kAfterResult;
    const auto counts = XConvert::ToObject<RoomInfoRes>(reply, offset);
    const auto types = XConvert::ToList<HttpRoomTypeInfo>(reply, offset, counts.iRoomTypeNum);
    const auto servers = XConvert::ToList<HttpServerInfo>(reply, offset, counts.iServerNum);
    // Eight room types but seven servers, as room 101 is full; the first server listed is
    // therefore 102. The offset must end at the reply's size, which proves that nothing is left
    // over.
    ASSERT_EQ(std::tuple(types.size(), servers.size(), offset), std::tuple(8u, 7u, reply.size()));
    EXPECT_EQ(types[2].szMaxMoneyLimit, "999999999999999");
    EXPECT_EQ(std::tuple(servers[0].iRoomID, servers[0].iServerPort, servers[0].iLongTime),
              std::tuple(102, PortOf(102), 24));

    const Bytes online = AskLobby(GetRoomOnLineNumReqDef{LobbyHead("lobby", 9), 37});
    // Result 0, then four rooms, each as an id and its number of players: only 203 has one, the
    // snooker player.
    EXPECT_EQ(online, XConvert::ToByte(0, 4, 201, 0, 202, 0, 203, 1, 204, 0));

    ScriptedClient tooMany = Connect("eight-ball-2", 101);
    EXPECT_EQ(tooMany.Expect<CenterServerResDef>(0xFF12).iNum, 0);
    tooMany.ExpectClosed();
}

TEST_F(Lobby, GivesReliefOnlyToThePoorAndOnlySoOften) {
    settings.reliefMoney = 100;
    settings.AccountFor("lobby").money = 0;
    settings.AccountFor("lobby").reliefsLeft = 1;
    EXPECT_TRUE(IsRefusal(AskLobby(LobbyHead("snooker-1", 16))));
    // The one relief is used up, so 0 are left, and 100 is the sum granted. The same request is
    // then refused.
    EXPECT_EQ(AskLobby(LobbyHead("lobby", 16)), XConvert::ToByte(CommonRes{}, GetReliefRes{0, 100}));
    EXPECT_TRUE(IsRefusal(AskLobby(LobbyHead("lobby", 16))));
}

TEST_F(Lobby, ServesPacksAndNothingBesideThem) {
    settings.packs = folder / "packs";
    std::filesystem::create_directories(settings.packs / "billiards");
    std::ofstream(settings.packs / "billiards/a.zip") << "zipped";
    EXPECT_THAT(Http("GET /Kinet_Res/Version_102/billiards/a.zip?v=7"), EndsWith("\r\n\r\nzipped"));
    // Two of these paths climb out of the packs to the logins beside them, once with plain dots
    // and once with escaped ones.
    for (const std::string path : {"missing", "../logins/lobby.json", "%2e%2e/logins/lobby.json"})
        EXPECT_THAT(Http("GET /Kinet_Res/Version_102/" + path), StartsWith("HTTP/1.1 404")) << path;
}

TEST_F(Lobby, PrintsAnErrorReportOnOneLine) {
    // The message is in hexadecimal: 61 is "a", 0A a line break, 62 "b", and FF is not valid
    // UTF-8, so it becomes U+FFFD. The journal escapes the break, or LastLine could not parse the
    // line.
    EXPECT_THAT(Http("POST /errors?type=1&userId=7&exInfo=&errMsg=610A62FF"), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(LastLine("error-report")["message"], "a\nb\uFFFD");
}

} // namespace
} // namespace billiards::server
