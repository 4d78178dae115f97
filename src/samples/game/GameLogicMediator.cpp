/*
 * Shows the number of the entered server once the link is up, and leaves the game by stopping the
 * music and loading the sample lobby.
 */
#include "samples/game/GameLogicMediator.h"

#include "engine/scene/World.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "samples/common/SampleKit.h"
#include "shell/data/GlobeData.h"
#include "shell/sound/SoundFactory.h"

#include <fmt/format.h>

namespace billiards::samples {

void GamePanel::InitGameInfo() {
    ShowCaption(fmt::format("SERVER_ID:{}", GlobeData::GetInstance().m_pEnterServerInfo.iServerID));
}

void GameLogicMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    // Link success ends here and is not passed to the base, which gets only what
    // WarnOfNetworkTrouble does not take.
    if (strMsgType == SocketStatus::kLinkSuccess)
        gamePanel->InitGameInfo();
    else if (!WarnOfNetworkTrouble(strMsgType, msgContent))
        BaseGameLogicMediator::HandleInsideMsg(strMsgType, msgContent);
}

void GameLogicMediator::QuitGame() {
    SoundFactory::GetInstance().StopBackGroundMusic();
    World::Current().LoadScene("SampleLobby");
}

} // namespace billiards::samples
