#pragma once

#include <string_view>

namespace billiards {

/// The base texts that code asks for. A member's name is its key in the table.
enum class Tips {
    loading,
    networkException,
    roomFull,
    loginInOtherDevice,
    connectFail,
    gameIsClosed,
    roomIsFull,
    maintenance,
    roomNotOpen,
    accountInOtherGames,
    networkUnstable,
    disconnect,
    lackOfGold,
    tooMuchMoney,
    getOrder,
    failToGetOrder,
    getChargeResult,
    getChargeResultTimeOut,
    askIfPayOK,
    lackOfGoldRecharge,
    higherGold,
    payFail,
    paySuccess,
    lackOfGoldGet,
    backTip,
    logout,
    logoutPlayGame,
    reduceQuality,
    lackOfGoldLobby,
    shopTitle,
    loadingTips,
};

/// Both are empty for a value that is no member.
std::string_view TipKey(Tips tip);
/// The English words to show when the table lacks the key; only the framework's own tips have any.
std::string_view TipDefaultText(Tips tip);

} // namespace billiards
