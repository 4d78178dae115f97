#include "samples/Samples.h"

#include "samples/demos/DemoMainPanels.h"
#include "samples/demos/Demo_AS_GameScene.h"
#include "samples/demos/Demo_GameScene.h"
#include "samples/devtools/DebugConsole.h"
#include "samples/devtools/DevTools.h"
#include "samples/game/GameLogicMediator.h"
#include "samples/game/GameScene.h"
#include "samples/hgame/HG_GameScene.h"
#include "samples/hgame/HG_Panels.h"
#include "samples/lobby/LobbyPanel.h"
#include "samples/lobby/LobbyScene.h"
#include "samples/lobby/RoomPanel.h"
#include "samples/login/AccountPanel.h"
#include "samples/login/LoginLogicMediator.h"
#include "samples/login/LoginPanel.h"
#include "samples/login/LoginScene.h"
#include "samples/slot/S_HistoryBigWin.h"

namespace billiards::samples {

void RegisterComponents(Registry& registry) {
    registry.Add<LoginScene>("LoginScene");
    registry.Add<LoginPanel>("LoginPanel");
    registry.Add<AccountPanel>("AccountPanel");

    registry.Add<LobbyScene>("LobbyScene");
    registry.Add<LobbyPanel>("LobbyPanel");
    registry.Add<RoomPanel>("RoomPanel");
    registry.Add<UIGameInfo>("UIGameInfo");
    registry.Add<UIRoomInfo>("UIRoomInfo");

    registry.Add<GameScene>("GameScene");
    registry.Add<GamePanel>("GamePanel");

    registry.Add<HG_GameScene>("HG_GameScene");
    registry.Add<HG_GamePanel>("HG_GamePanel");
    registry.Add<HG_LoadingPanel>("HG_LoadingPanel");
    registry.Add<HG_MsgBoxPanel>("HG_MsgBoxPanel");

    registry.Add<Demo_AS_GameScene_A>("Demo_AS_GameScene_A");
    registry.Add<Demo_AS_GameScene_B>("Demo_AS_GameScene_B");
    registry.Add<Demo_AS_MainPannel>("Demo_AS_MainPannel");
    registry.Add<Demo_GameScene>("Demo_GameScene");
    registry.Add<Demo_MainPannel>("Demo_MainPannel");

    RegisterDevTools(registry);
}

void Reset() {
    DebugConsole::Reset();
    LoginLogicMediator::DestoryInstance();
    S_HistoryBigWin::CleanHistoryInfo();
    Demo_AS_GameScene_A::m_bFirstLoadOK = true;
    Demo_AS_GameScene_B::m_bFirstLoadOK = true;
    Demo_GameScene::m_bSendBehaviorLog_270 = true;
}

} // namespace billiards::samples
