/*
 * Supplies a ready set of rooms and accounts, and looks them up by id or login. Defaults builds
 * both lists afresh and draws a new salt and new tokens, so two calls give different secrets but
 * the same ids, names and stakes. The accounts refer to rooms by id, so the numbering in
 * DefaultRooms and the room constants in DefaultAccounts must change together.
 */
#include "standins/server/ServerSettings.h"

#include "standins/server/Secrets.h"

#include <algorithm>
#include <stdexcept>

namespace billiards::server {
namespace {

constexpr std::size_t kSaltLength = 18;
constexpr std::int64_t kStartingMoney = 100'000;
constexpr int kFirstUserId = 100'001;
constexpr std::uint32_t kPrivateRoomCode = 246'810;
constexpr int kFirstEightBallRoom = 101;
constexpr int kFirstSnookerRoom = 201;

constexpr int kLandscapeSampleId = 75;
constexpr int kAloneSceneDemoId = 9001;
constexpr int kScriptStartDemoId = 9002;

std::vector<Room> DefaultRooms() {
    // The last two stakes name no upper limit and so keep Room's default, kUnlimitedMoney.
    const Room stakes[] = {{.basePoint = 500, .minMoney = 500, .maxMoney = 200'000},
                           {.basePoint = 2'000, .minMoney = 2'000, .maxMoney = 1'000'000},
                           {.basePoint = 10'000, .minMoney = 10'000},
                           {.basePoint = 50'000, .minMoney = 200'000}};
    std::vector<Room> rooms;
    // The binding holds a copy, so `id` counts up within one game and starts anew for the next:
    // eight-ball gets 101 to 104, snooker 201 to 204.
    for (auto [gameId, id] : {std::pair{kEightBallGameId, kFirstEightBallRoom}, {kSnookerGameId, kFirstSnookerRoom}}) {
        for (Room room : stakes) {
            room.id = id++;
            room.gameId = gameId;
            rooms.push_back(room);
        }
    }
    return rooms;
}

std::vector<Account> DefaultAccounts() {
    // The third room is the one that the lobby enters by itself.
    constexpr int kEightBallRoom = kFirstEightBallRoom + 2;
    constexpr int kSnookerRoom = kFirstSnookerRoom + 2;
    const Account eightBall{.gameId = kEightBallGameId, .roomId = kEightBallRoom};
    const Account snooker{.gameId = kSnookerGameId, .roomId = kSnookerRoom};
    // Shares its room with the public eight-ball accounts; the game id and the room code set it
    // apart.
    const Account privateRoom{
        .gameId = kPrivateEightBallGameId, .roomId = kEightBallRoom, .roomCode = kPrivateRoomCode};

    std::vector<Account> accounts;
    const auto add = [&](Account account, const char* login, const char* nickName, int avatar, bool isOpponent) {
        account.login = login;
        // Ids follow the order of the calls below: the first account gets 100001 and the tenth
        // 100010. Inserting one in the middle therefore shifts the ids of those after it.
        account.userId = kFirstUserId + static_cast<int>(accounts.size());
        account.token = RandomSecret(kTokenLength);
        account.nickName = nickName;
        account.avatar = avatar;
        account.sex = isOpponent ? 1 : 0;
        // The second account of a pair may join its partner in whichever room of the game that one
        // waits.
        account.playsInAnyRoom = isOpponent;
        account.money = kStartingMoney;
        // The lobby opens snooker only to those who have played eight-ball twice.
        account.eightBall = {.played = 4, .won = 2, .largestWin = 2'000};
        accounts.push_back(account);
    };
    add(eightBall, "eight-ball-1", "Arya", 0, false);
    add(eightBall, "eight-ball-2", "Maya", 1, true);
    add(snooker, "snooker-1", "Bima", 2, false);
    add(snooker, "snooker-2", "Sari", 3, true);
    add(privateRoom, "private-1", "Raka", 6, false);
    add(privateRoom, "private-2", "Dewi", 9, true);
    // Without a room the login record names no server, so this account starts without a chosen
    // table.
    add({.gameId = kEightBallGameId}, "lobby", "Eko", 12, false);
    add({.gameId = kLandscapeSampleId}, "landscape", "Fajar", 4, false);
    add({.gameId = kAloneSceneDemoId, .roomId = kEightBallRoom}, "demo-alone", "Gita", 5, false);
    add({.gameId = kScriptStartDemoId, .roomId = kEightBallRoom}, "demo-script", "Hadi", 8, false);
    return accounts;
}

} // namespace

ServerSettings ServerSettings::Defaults() {
    // The fields not named here keep the defaults of their declarations, port 0 and the turn times
    // among them.
    return {.salt = RandomSecret(kSaltLength), .rooms = DefaultRooms(), .accounts = DefaultAccounts()};
}

// The reference points into the vector, so it is good until accounts are added or removed; the
// same holds for RoomFor and the rooms.
Account& ServerSettings::AccountFor(std::string_view login) {
    const auto found = std::ranges::find(accounts, login, &Account::login);
    if (found == accounts.end())
        throw std::invalid_argument("There is no account named " + std::string(login) + ".");
    return *found;
}

Room& ServerSettings::RoomFor(int id) {
    const auto found = std::ranges::find(rooms, id, &Room::id);
    if (found == rooms.end())
        throw std::invalid_argument("There is no room " + std::to_string(id) + ".");
    return *found;
}

} // namespace billiards::server
