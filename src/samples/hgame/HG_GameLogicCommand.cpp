/*
 * Ties the landscape sample's connection to inside messages: link success sends the authentication
 * request under the main key, exit closes the connection, and the rest goes to the base.
 */
#include "samples/hgame/HG_GameLogicCommand.h"

#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/wire/FactoryMessage.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GameDefine.h"
#include "shell/net/BaseGameSendMsg.h"

namespace billiards::samples {

void HG_GameLogicCommand::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    // Not passed on to the base; HG_GameLogicMediator answers the same message by quitting the
    // game.
    if (strMsgType == GameDefine::EXIT) {
        CloseConnect();
    } else if (strMsgType == SocketStatus::kLinkSuccess) {
        // The base authenticates the billiards games alone.
        m_bLinkSuccess = true;
        AddNoLockMsgType();
        DispatcherUtil::SendMsg(FactoryMessage::AUTHEN_REQ_MSG, BaseGameSendMsg::NewAuthenReq(),
                                GDUtil::globalParams()->m_strMainKey);
    } else {
        BaseGameLogicCommand::HandleInsideMsg(strMsgType, msgContent);
    }
}

} // namespace billiards::samples
