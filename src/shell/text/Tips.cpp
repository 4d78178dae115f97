/*
 * Maps each Tips value to its key and its built-in English text through one constant table, with
 * the enum's number as the row index. Both lookups go through EntryOf, which checks the range, so
 * a bad value gives empty views. The views point at string literals and stay valid for the whole
 * run.
 */
#include "shell/text/Tips.h"

#include <iterator>

namespace billiards {
namespace {

struct TipEntry {
    std::string_view key;
    std::string_view defaultText;
};

// Rows must stand in the order of the enum's members. A row without a second string has an empty
// default text.
constexpr TipEntry kTips[] = {
    {"loading", "Retrieve data,please waiting."},
    {"networkException", "Network anomaly,please try again later!"},
    {"roomFull"},
    {"loginInOtherDevice", "Your account is logged in elsewhere！Please log in again."},
    {"connectFail"},
    {"gameIsClosed", "The game is closed,waiting"},
    {"roomIsFull", "This room is full, please choose another room"},
    {"maintenance", "Game maintenance, please try again later"},
    {"roomNotOpen", "The room is not open,please choose another room"},
    {"accountInOtherGames", "Your account is in other games."},
    {"networkUnstable"},
    {"disconnect", "Disconnect from the server,exiting the room."},
    {"lackOfGold"},
    {"tooMuchMoney", "Up to {0} coins you have.Please enter to higher rooms and start your game."},
    {"getOrder"},
    {"failToGetOrder"},
    {"getChargeResult"},
    {"getChargeResultTimeOut"},
    {"askIfPayOK"},
    {"lackOfGoldRecharge", "Lack of gold coins,please recharge or switch to other rooms."},
    {"higherGold"},
    {"payFail"},
    {"paySuccess", "Successful top-up"},
    {"lackOfGoldGet"},
    {"backTip"},
    {"logout", "Hi, my dear friend! Really don't want to play another game?"},
    {"logoutPlayGame"},
    {"reduceQuality"},
    {"lackOfGoldLobby"},
    {"shopTitle"},
    {"loadingTips"},
};
// Checks the number of rows only: two swapped rows would still compile. loadingTips must stay the
// last member for the sum to hold.
static_assert(std::size(kTips) == static_cast<std::size_t>(Tips::loadingTips) + 1);

TipEntry EntryOf(Tips tip) {
    // A negative value turns into a huge unsigned index, so the one comparison below rejects it
    // too.
    const auto index = static_cast<std::size_t>(tip);
    return index < std::size(kTips) ? kTips[index] : TipEntry{};
}

} // namespace

std::string_view TipKey(Tips tip) {
    return EntryOf(tip).key;
}

std::string_view TipDefaultText(Tips tip) {
    return EntryOf(tip).defaultText;
}

} // namespace billiards
