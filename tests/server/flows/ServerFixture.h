#pragma once

#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/LobbyRequests.h"
#include "lobby/wire/TableMessages.h"
#include "match/wire/ShotReport.h"
#include "standins/server/Server.h"
#include "standins/server/table/Shot.h"
#include "tests/server/flows/ScriptedClient.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace billiards::server {

// Message codes are written out in these tests, as docs/protocol.md lists them.

/// A server of its own for each test, started at first use so that the test can change `settings` before.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();

    const ServerSettings& Running();
    int PortOf(int roomId);
    /// The last line printed for this event.
    nlohmann::json LastLine(std::string_view event);
    /// The reasons of the lines of ignored messages so far.
    std::vector<std::string> IgnoredReasons();

    AuthenReqDef LoginOf(const std::string& login);
    /// Sends the login, to the account's own room unless another is named.
    ScriptedClient Connect(const std::string& login, int roomId = 0);
    /// Logs in and sits down; reads up to the player's own seat record.
    ScriptedClient Sit(const std::string& login, int roomId = 0);
    /// Seats the two accounts of a game as `players`, and reads up to the message before the game's start.
    void SeatAndReady(const std::string& game);
    void BothReady();
    /// Logs a seat in again and reads up to the message before the game's state.
    void Reconnect(int seat);

    /// Where every report puts ball n, unless it is down: in a row up the table, apart from the head spot.
    BallPose RestingPose(int id) const;
    /// Where every report last sees a ball that it pots: at the bottom of a pocket.
    BallPose PocketPose() const;
    /// The shooter's request and report, read on the other side.
    void Play(int seat, const Shot& shot);
    void RequestShot(int seat);
    Bytes Report(int seat, const Shot& shot);
    void TimeOut(int seat);
    std::int8_t SeatField(int seat) const { return static_cast<std::int8_t>(IsSnooker() ? seat : seat + 1); }

    /// The next message of both players, which must be the same.
    template <class Record>
    Record BothGet(int type) {
        const Bytes message = players[0].Expect(type);
        EXPECT_EQ(players[1].Expect(type), message);
        return XConvert::ToObject<Record>(message);
    }

    /// The whole reply, head included, to a request without a body.
    std::string Http(const std::string& methodAndTarget);
    LBMsgHeadDef LobbyHead(const std::string& login, int type);
    Bytes AskLobby(const Bytes& request, const std::string& salt);
    template <class Request>
    Bytes AskLobby(const Request& request) {
        return AskLobby(XConvert::ToByte(request), settings.salt);
    }

    engine::TempFolder temporary;
    std::filesystem::path folder = temporary.Path();
    ServerSettings settings = ServerSettings::Defaults();
    std::vector<ScriptedClient> players;

private:
    bool IsSnooker() const { return m_game == "snooker"; }

    std::string m_game;
    std::mutex m_linesMutex;
    std::vector<std::string> m_lines;
    std::optional<Server> m_server;
};

} // namespace billiards::server
