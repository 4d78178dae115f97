#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"
#include "foundation/dispatch/MsgContent.h"
#include "foundation/dispatch/Receivers.h"
#include "foundation/wire/LobbyReplies.h"

#include <optional>
#include <string>

namespace billiards::samples {

/// The content of an "accountLogin" that starts a login.
struct AccountCredentials {
    int userId = 0;
    /// The password's MD5 text.
    std::string digest;
};

/// Runs the login's chain of requests: each reply is stored, and starts the next request.
class LoginLogicCommand final : public Component, public IGameLogicCommand {
public:
    /// A refusal, or a reply that cannot be read, changes nothing but LG_GlobalParams::m_strReplyError.
    void HandleNetMsg(int iMsgType, ByteView pMsg, const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void UpdateFiftyMs() override {}

private:
    /// Gives what the player is to be told, unless the reply is a success.
    std::optional<std::string> TakeReply(int iMsgType, ByteView pMsg);
    void HandleRecords(int iMsgType, ByteView records);
    void HandleUserIDPwdLogin(const UserIDPwdLoginResDef& reply);
    void StartAccountLogin(const AccountCredentials& account);

    /// Those of the account login under way; they are remembered once the service has accepted them.
    AccountCredentials m_triedAccount;
};
#include "foundation/Engine.h"

} // namespace billiards::samples
