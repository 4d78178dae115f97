#pragma once

#include "foundation/wire/FactoryMessage.h"
#include "resources/msgbox/IMsgBox.h"
#include "shell/host/HostRecords.h"
#include "shell/net/BaseGameLogicMediator.h"
#include "shell/text/Tips.h"

namespace billiards {

/// The lowest layer of a match controller: it keeps the match alive over a connection that drops, follows the
/// application into the background and back, and holds the ways out.
class MatchConnection : public BaseGameLogicMediator {
public:
    enum class QuitType { QT_NONE, QT_QUIT_GAME, QT_QUIT_TO_LOGIN, QT_QUIT_GAME_NO_MONEY };

    /// Once set it stays: a message box is up that ends in that quit, and every message is dropped.
    QuitType MustQuitType = QuitType::QT_NONE;

    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) final;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) final;

    /// With the player's latest balances.
    void QuitGameToLogin() override;
    void QuitGameWithNoMoney();
    /// The lobby acts on the record.
    void BackToLobby(KinetBackCocosDataDef data);

    void CallBack_OnBackGround();
    void CallBack_OnForeGround(float fDetlaTime);

protected:
    /// The name leads its log lines; the game's servers are those that an account may be sent on to.
    MatchConnection(const char* name, int gameId) : m_name(name), m_gameId(gameId) {}

    /// Both give false for a message that is none of the match's.
    virtual bool HandleMatchMsg(int iMsgType, ByteView pMsg) = 0;
    virtual bool HandleMatchEvent(const std::string& key, const MsgContent& content) = 0;
    /// Takes everything off the screen, so that the server's next messages can build it anew.
    virtual void ClearAll(bool bClearGameResult) = 0;
    virtual bool IsResultShown() const = 0;

    int GameId() const { return m_gameId; }
    /// The plain one, or the one that names the game which holds the account.
    KinetBackCocosDataDef QuitRecord() const;
    static void QuitToHost(KinetBackCocosDataDef record);
    /// Closes the connection and shows that warning, after which the quit is carried out.
    void CloseAndQuit(Tips warning, QuitType quit);
    /// Does nothing in the foreground.
    void TryCloseConnet_OnBackGround(bool bSendCloseMsg);

    static void ShowLoadingTip();
    /// While held, the server's messages wait in their queue; chat and the network test still come.
    static void HoldMessages();
    static void ReleaseMessages();

private:
    /// False when the reply has been dealt with here.
    bool NoteAuthenRes(const AuthenResDef& reply);
    bool FollowToOtherServer(const AuthenResDef& reply);
    void NoteKickOut(int result);
    void HandleConnectionFailure();
    void RetryConnect();
    void Reconnect();
    void CarryOutQuit();
    SEL_MenuHandler PendingQuit();

    const char* m_name;
    int m_gameId;
    bool m_bSocketFirstSuccess = false;
    /// From a retry until the server accepts the login again; a failure meanwhile gives up.
    bool m_bRetryConnect = false;
    bool m_bEnterBackGround = false;
    bool m_bEnterBackGroundDisConnect = false;
    std::optional<AuthenResDef> m_msgAuthenWhenBlock;
};

} // namespace billiards
