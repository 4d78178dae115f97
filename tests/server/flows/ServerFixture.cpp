/*
 * Runs a server inside the test process and gives the tests the steps they share: connecting,
 * sitting, getting ready, shooting and asking the lobby. Running starts the server on first use,
 * and the helpers that need a port go through it. The server's printed lines collect in m_lines as
 * the journal, where LastLine finds the newest of a kind. Report relies on the latest "turn" line
 * to know which balls are still in play. Each helper reads the messages it causes only up to a
 * stated point and leaves the rest to its caller.
 */
#include "tests/server/flows/ServerFixture.h"

#include "eightball/protocol/wire/EB_Messages.h"
#include "foundation/wire/Crypto.h"
#include "foundation/wire/HttpAesDec.h"
#include "physics/payload/HitState.h"

namespace billiards::server {

ServerFixture::ServerFixture() {
    settings.directory = folder;
    settings.print = [this](const std::string& line) {
        // The server prints while the test may be reading the journal, so each access to m_lines
        // takes this lock.
        const std::lock_guard lock(m_linesMutex);
        m_lines.push_back(line);
    };
}

// Settings have to be in place before the first call, which starts the server with them. Later
// calls return the settings of the same server.
const ServerSettings& ServerFixture::Running() {
    return (m_server ? *m_server : m_server.emplace(settings)).Settings();
}

int ServerFixture::PortOf(int roomId) {
    // The room must exist; a miss is not checked for.
    return std::ranges::find(Running().rooms, roomId, &Room::id)->port;
}

// Searches backwards from the newest line, and returns a null value if there is no such event.
nlohmann::json ServerFixture::LastLine(std::string_view event) {
    const std::lock_guard lock(m_linesMutex);
    for (auto text = m_lines.rbegin(); text != m_lines.rend(); ++text) {
        if (nlohmann::json line = nlohmann::json::parse(*text); line["event"] == event)
            return line;
    }
    return nullptr;
}

std::vector<std::string> ServerFixture::IgnoredReasons() {
    const std::lock_guard lock(m_linesMutex);
    std::vector<std::string> reasons;
    for (const std::string& text : m_lines) {
        if (nlohmann::json line = nlohmann::json::parse(text); line["event"] == "ignored")
            reasons.push_back(line["reason"]);
    }
    return reasons;
}

AuthenReqDef ServerFixture::LoginOf(const std::string& login) {
    const Account& account = settings.AccountFor(login);
    return {.UserID = account.userId,
            .UserToken = account.token,
            .AuthType = static_cast<std::int8_t>(account.roomCode ? 2 : 0),
            .RoomCode = account.roomCode};
}

// Room 0 stands for the account's own room. The answers to the login are left unread.
ScriptedClient ServerFixture::Connect(const std::string& login, int roomId) {
    ScriptedClient client(PortOf(roomId ? roomId : settings.AccountFor(login).roomId));
    client.Send(0xFFA0, LoginOf(login));
    client.Send(0xFF01, CommonKeepAliveMsgDef{});
    return client;
}

ScriptedClient ServerFixture::Sit(const std::string& login, int roomId) {
    ScriptedClient client = Connect(login, roomId);
    client.Skip({0xFFA1, 0xA001});
    client.Send(0xA008, GameSitDownReqDef{.TableNumExtra = -1});
    // Stops at the client's own 0xA002. If an opponent already sits there, the message about them
    // is still to be read.
    client.Skip({0xA009, 0xA001, 0xA002});
    return client;
}

void ServerFixture::SeatAndReady(const std::string& game) {
    m_game = game;
    // The order matters: the first to sit gets seat 0, so an index into players is also a seat.
    players.push_back(Sit(game + "-1"));
    players.push_back(Sit(game + "-2"));
    for (ScriptedClient& player : players)
        player.Expect(0xA002);
    BothReady();
}

void ServerFixture::BothReady() {
    for (ScriptedClient& player : players)
        player.Send(0xA005, MsgHeadDef{});
    // The first press brings one notice and the second brings two, so each player reads three.
    for (ScriptedClient& player : players)
        player.Skip({0xA006, 0xA006, 0xA006});
}

void ServerFixture::Reconnect(int seat) {
    players[seat].HangUp();
    EXPECT_EQ(players[Opponent(seat)].Expect<PlayerLeaveTableNoticeDef>(0xA004).iLeaveState, 1);
    // Seat 0 of "eight-ball" logs in as "eight-ball-1", so SeatAndReady must have set m_game
    // before.
    players[seat] = Connect(m_game + '-' + std::to_string(seat + 1));
    players[seat].Expect(0xFFA1);
    EXPECT_EQ(players[seat].Expect<GameInfoResDef>(0xA001).ResType, 1);
    // The returning player is shown their own seat first and then the opponent's, both still
    // ready. What follows is left to the caller.
    for (const int shown : {seat, Opponent(seat)}) {
        const auto info = players[seat].Expect<ClientPlayerInfoDef>(0xA002);
        EXPECT_EQ(std::pair(+info.cServerTablePos, +info.cIfReady), std::pair(shown + 1, 1));
    }
    EXPECT_EQ(players[Opponent(seat)].Expect<PlayerLeaveTableNoticeDef>(0xA004).iLeaveState, -1);
}

void ServerFixture::RequestShot(int seat) {
    players[seat].Send(0xA014,
                       HitReqDef{.cTableNumExtra = SeatField(seat), .f2StickDir = {0, 1}, .fPowerPercent = 0.5f});
    // Once the opponent has the request, the server has accepted it, and a report may follow.
    players[Opponent(seat)].Expect(0xA014);
}

BallPose ServerFixture::RestingPose(int id) const {
    const TableMeasures& table = IsSnooker() ? kSnookerTable : kPoolTable;
    // Centres lie 2.2 radii apart along x, which leaves 0.2 of a radius between neighbours: ball 0
    // is at -0.4 and ball 3 lies 6.6 radii further on.
    constexpr float kFirstX = -0.4f, kSpacing = 2.2f;
    return {{Quantise(kFirstX + kSpacing * table.ballRadius * static_cast<float>(id), table.positionStep), 500, 7}};
}

BallPose ServerFixture::PocketPose() const {
    const TableMeasures& table = IsSnooker() ? kSnookerTable : kPoolTable;
    const TablePoint pocket = table.pockets[0].centre;
    return {{Quantise(pocket.x, table.positionStep), Quantise(-table.ballRadius, table.positionStep),
             Quantise(pocket.z, table.positionStep)}};
}

Bytes ServerFixture::Report(int seat, const Shot& shot) {
    const nlohmann::json balls = LastLine("turn")["balls"];
    ShotPayload payload;
    for (int id = 0; id < static_cast<int>(balls.size()); ++id) {
        BallTrajectory& ball = payload.balls.emplace_back();
        ball.finalPose = RestingPose(id);
        // A null marks a ball that left the table in an earlier turn: it gets no keyframes and
        // stays off the table.
        if (balls[id].is_null()) {
            ball.finalPose.position.y = BallPose::kOffTableY;
            continue;
        }
        ball.records.push_back({.pose = ball.finalPose});
        // A potted ball has a second keyframe in the pocket. Its final pose shares x and z with
        // that keyframe, and only the height changes to the mark for off the table.
        if (shot.potted & Ball(id)) {
            ball.records.push_back({.ui16Time = 1000, .ucState = HitState::kPocketBottom, .pose = PocketPose()});
            ball.finalPose = ball.records.back().pose;
            ball.finalPose.position.y = BallPose::kOffTableY;
        }
    }
    const HitResultInfoDef head{.cTableNumExtra = SeatField(seat),
                                .cFirstHitIndex = static_cast<std::int8_t>(shot.firstHit),
                                .uiIntoPocketInfo = shot.potted,
                                .uiHitBoardState = shot.cushioned};
    // Snooker sends the common head as it is, while eight-ball wraps it in its own type.
    Bytes message =
        IsSnooker() ? ShotReport::Write(head, payload) : ShotReport::Write(EB_HitResultInfoDef{head}, payload);
    LogicDataPack().Pack(message, 0xA015);
    return message;
}

void ServerFixture::Play(int seat, const Shot& shot) {
    RequestShot(seat);
    const Bytes report = Report(seat, shot);
    players[seat].SendMessage(0xA015, report);
    // The opponent must receive the shooter's report byte for byte. The turn message that follows
    // is left to the caller.
    EXPECT_EQ(players[Opponent(seat)].Expect(0xA015), report);
}

void ServerFixture::TimeOut(int seat) {
    players[seat].Send(0xA016,
                       HitTimeDef{.cTableNumExtra = SeatField(seat), .cNowPlayerTableNumExtra = SeatField(seat)});
}

std::string ServerFixture::Http(const std::string& methodAndTarget) {
    ScriptedClient client(Running().port);
    client.SendRaw(AsBytes(methodAndTarget + " HTTP/1.1\r\nHost: localhost\r\nConnection: keep-alive\r\n\r\n"));
    // Although the request asks to keep the connection alive, this relies on the server closing it
    // after the reply.
    return client.ReadToEnd();
}

LBMsgHeadDef ServerFixture::LobbyHead(const std::string& login, int type) {
    const Account& account = settings.AccountFor(login);
    // This address puts both "+" and "/" into the Base64 text.
    return {.iMsgType = type, .szMac = ">>>???", .iUserID = account.userId, .szUserToken = account.token};
}

Bytes ServerFixture::AskLobby(const Bytes& request, const std::string& salt) {
    const std::string reply = Http("GET /lobby?v=" + Base64Encode(HttpAesDec(salt).Encrypt(request)));
    // Only the request is encrypted; the reply is plain Base64 after the headers. Without a blank
    // line find returns npos, and substr throws.
    return Base64Decode(reply.substr(reply.find("\r\n\r\n"))).value();
}

} // namespace billiards::server
