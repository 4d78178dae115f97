#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "shell/host/HostRecords.h"

namespace billiards {

class FactoryPlayerNode;

/// The one way out of the client: it builds a quit record and hands control back to the host.
struct AppBackCocosManager {
    /// Where the host goes on.
    enum BackScene { BS_STAY_CURRENT = 0, BS_QUIT_TO_LOGIN = 1 };
    /// Why the client returns.
    enum BackEventType {
        ET_START_ERR = -1,
        ET_NOTHING = 0,
        ET_NO_MONEY = 1,
        ET_BLOCK_GAME = 2,
        ET_NO_GEM = 3,
        ET_MSG_BOX_WARNING = 98,
        ET_LOBBY_EVENT = 99,
    };

    /// The test login's scene. While it is the loaded scene, quitting returns there instead of to the host.
    static constexpr const char* kTestLoginScene = "IDTokenLogin";

    static KinetBackCocosDataDef CreateCommData() { return {}; }
    static KinetBackCocosDataDef CreateQuitToLoginData() { return {.iBackScene = BS_QUIT_TO_LOGIN}; }
    static KinetBackCocosDataDef CreateNoMoneyData() { return {.iBackEventType = ET_NO_MONEY}; }
    /// The caller fills the three block fields.
    static KinetBackCocosDataDef CreateBlockGameData() { return {.iBackEventType = ET_BLOCK_GAME}; }
    static KinetBackCocosDataDef CreateNoGemData() { return {.iBackEventType = ET_NO_GEM}; }
    static KinetBackCocosDataDef CreateWarningMsgData() { return {.iBackEventType = ET_MSG_BOX_WARNING}; }
    static KinetBackCocosDataDef CreateLobbyEventData() { return {.iBackEventType = ET_LOBBY_EVENT}; }
    static KinetBackCocosDataDef CreateErrorMsgOnlyData(std::string strErrMsg) {
        return {.iBackEventType = ET_START_ERR, .szBackEventValue = std::move(strErrMsg)};
    }

    /// Copies the player's id and balances into the record; nothing without a player.
    static void SyncBaseUserBackData(KinetBackCocosDataDef& data, const Handle<FactoryPlayerNode>& myPlay);

    /// Without a record, quits to the host's login. A record that names no player, as those of errors and of the
    /// quit to the login do, takes the player and his balances from the login record. It returns, and the frame runs
    /// on to its end.
    static void QuitGameWithData(std::optional<KinetBackCocosDataDef> data, std::string strExceptionMsg = {});
    static void QuitGame_ErrMsgOnly(std::string strErrMsg, std::string strExceptionMsg = {});
    static void QuitGame_ToLogin() { QuitGameWithData(CreateQuitToLoginData()); }

private:
    static void NameThePlayer(KinetBackCocosDataDef& data);
};

} // namespace billiards
