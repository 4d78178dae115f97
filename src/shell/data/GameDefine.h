/*
 * Holds message names, scenes and game ids for shared use, and ties the two enums to tables of
 * their names. GameIdText casts a number to GameIdEnum, looks it up through EnumUtils and falls
 * back to the digits. An enumerator without a table entry would still compile, but GameIdText
 * would give its number.
 */
#pragma once

#include "foundation/util/EnumUtils.h"

namespace billiards {

/// Constants that the shell, the lobby and the samples share.
struct GameDefine {
    // The number of seats a FactoryTableItem gets when its game names none.
    static constexpr int MAX_NODE_NUM = 4;

    /// Names of in-process messages.
    static constexpr const char* NET_STATUS_ERROR = "netStatusError";
    static constexpr const char* HTTP_NET_STATUS_ERROR = "httpNetStatusError";
    static constexpr const char* HTTP_NO_DISPATCHER = "httpNoDispatcher";
    static constexpr const char* QUALITY_ANALYZE = "qualityAnalyze";
    static constexpr const char* ACCOUNT_LOGIN = "accountLogin";
    static constexpr const char* GUEST_LOGIN = "guestLogin";
    static constexpr const char* EXIT = "exit";
    static constexpr const char* PLAY_NOW = "playNow";
    static constexpr const char* PLAY_GAME = "playGame";
    static constexpr const char* SHOW_ROOM_LIST = "showRoomList";
    static constexpr const char* BUY_PRODUCT = "buyProduct";
    static constexpr const char* BUY_SUCC = "buySucc";
    static constexpr const char* BUY_CLOSE_WEBVIEW = "buyCloseWebView";
    static constexpr const char* GET_USER_URL = "getUserUrl";

    /// The members' names are those of the scenes.
    enum class GameScene { SampleLogin = 0, SampleLobby = 1, SampleGame = 2 };
    /// The game ids that the host hands over.
    enum class GameIdEnum { Billiards8BallGd = 1009, Billiards8BallFd = 2009, BilliardsSnooker = 37, HGame = 75 };

    /// The member's name, or the number for an id that is not listed.
    static std::string GameIdText(int gameId);
};

template <>
struct EnumTable<GameDefine::GameScene> {
    using enum GameDefine::GameScene;
    static constexpr std::string_view kName = "GameScene";
    static constexpr EnumEntry<GameDefine::GameScene> kEntries[] = {
        {SampleLogin, "SampleLogin"}, {SampleLobby, "SampleLobby"}, {SampleGame, "SampleGame"}};
};

// Stands after the class because a specialisation belongs at namespace scope and needs the
// finished enum, and ahead of the body of GameIdText, which looks up this enum.
template <>
struct EnumTable<GameDefine::GameIdEnum> {
    using enum GameDefine::GameIdEnum;
    static constexpr std::string_view kName = "GameIdEnum";
    static constexpr EnumEntry<GameDefine::GameIdEnum> kEntries[] = {
        {Billiards8BallGd, "Billiards8BallGd", "Eight-ball"},
        {Billiards8BallFd, "Billiards8BallFd", "Eight-ball with friends"},
        {BilliardsSnooker, "BilliardsSnooker", "Snooker"},
        {HGame, "HGame", "Landscape sample"}};
};

inline std::string GameDefine::GameIdText(int gameId) {
    // The cast is valid for an unlisted id too, since this scoped enum can hold the whole range of
    // int: 37 gives "BilliardsSnooker", 5 gives "5".
    const auto* entry = EnumUtils::Find(static_cast<GameIdEnum>(gameId));
    return entry ? std::string(entry->name) : std::to_string(gameId);
}

} // namespace billiards
