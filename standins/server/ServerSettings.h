#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace billiards::server {

constexpr int kSnookerGameId = 37;
constexpr int kEightBallGameId = 1009;
constexpr int kPrivateEightBallGameId = 2009;

/// The upper money limit that the client shows as no limit.
constexpr std::int64_t kUnlimitedMoney = 999'999'999'999'999;

/// Everything listens on this address only.
constexpr const char* kLoopback = "127.0.0.1";
/// The same as records carry it: the first number in the lowest byte.
constexpr std::int32_t kLoopbackOnTheWire = 0x0100007F;

/// A room has a port of its own, because nothing else in a client's request says which room it chose.
struct Room {
    /// Serves as the id of the room's one server too.
    int id = 0;
    int gameId = 0;
    int basePoint = 0;
    std::int64_t minMoney = 0;
    std::int64_t maxMoney = kUnlimitedMoney;
    int seats = 200;
    /// Filled in by the server when it listens.
    int port = 0;
};

struct GameRecord {
    int played = 0;
    int won = 0;
    std::int64_t largestWin = 0;
    int highestBreak = 0;
    /// Whether the player broke in their last game of this kind, at whatever table.
    bool brokeLast = false;
};

struct Account {
    /// The login record is written to logins/<login>.json.
    std::string login;
    int userId = 0;
    std::string token;
    /// What a guest logs in again with; empty for any other account.
    std::string guestCode;
    std::string nickName;
    /// The number of one of the client's built-in avatars.
    int avatar = 0;
    int sex = 0;
    int language = 1;
    /// The game and the room that the login record names; with room 0 it names no server.
    int gameId = 0;
    int roomId = 0;
    /// Only players with the same code meet; 0 is the public hall.
    std::uint32_t roomCode = 0;
    /// Joins a player who waits in any room of the game, for that room's stake.
    bool playsInAnyRoom = false;
    std::int64_t money = 0;
    int reliefsLeft = 3;
    GameRecord eightBall;
    GameRecord snooker;

    static GameRecord Account::*RecordOf(int gameId) {
        return gameId == kSnookerGameId ? &Account::snooker : &Account::eightBall;
    }
};

struct TurnSettings {
    int seconds = 30;
    int timeOutsToLose = 3;
    /// How many times faster than real time the clients' clocks run, at most; below 1, slower.
    double speed = 1;
    /// Game time that a client may take to show the last shot and start the turn's clock.
    std::chrono::milliseconds replayAllowance{20'000};
    /// How long past the end of the turn a connected shooter is waited for.
    std::chrono::milliseconds grace{10'000};
};

struct ServerSettings {
    /// Where config/ and logins/ are written.
    std::filesystem::path directory;
    /// The packs, zips and manifests to offer for download; none if empty.
    std::filesystem::path packs;
    /// The lobby service's port; the rooms take every second port after it. 0 picks free ports.
    int port = 0;
    /// Decides the racks.
    std::uint32_t seed = 1;
    std::string salt;
    /// With it any of the `accounts` logs in by its user id; while it is empty, none does.
    std::string password;
    std::int64_t guestMoney = 100'000;
    std::vector<Room> rooms;
    std::vector<Account> accounts;
    TurnSettings turn;
    /// A player with less than `reliefBelow` may ask for `reliefMoney`.
    int reliefBelow = 10'000;
    int reliefMoney = 10'000;
    /// Takes one line of JSON for every turn, result, dropped client, ignored message and error report; called by one
    /// thread at a time.
    std::function<void(const std::string&)> print;

    /// Four rooms a game, two accounts for each way to play, and a fresh salt and tokens.
    static ServerSettings Defaults();

    /// These throw `std::invalid_argument` for an unknown name or id.
    Account& AccountFor(std::string_view login);
    Room& RoomFor(int id);
};

} // namespace billiards::server
