/*
 * Fills in the landscape sample's panel at link success, quits through AppBackCocosManager on
 * exit, and leaves other messages to the base.
 */
#include "samples/hgame/HG_GameLogicMediator.h"

#include "foundation/dispatch/SocketStatusInfo.h"
#include "shell/data/GameDefine.h"
#include "shell/host/AppBackCocosManager.h"

namespace billiards::samples {

void HG_GameLogicMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    // Link success is kept from the base even when gamePanel is empty, in which case nothing
    // happens.
    if (strMsgType == GameDefine::EXIT)
        QuitGame();
    else if (strMsgType != SocketStatus::kLinkSuccess)
        BaseGameLogicMediator::HandleInsideMsg(strMsgType, msgContent);
    else if (gamePanel)
        gamePanel->InitGameInfo();
}

void HG_GameLogicMediator::QuitGame() {
    AppBackCocosManager::QuitGameWithData(AppBackCocosManager::CreateCommData());
}

} // namespace billiards::samples
