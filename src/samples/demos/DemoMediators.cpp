/*
 * Turns in-process messages and the demo's own events into a quit to the host or a change of
 * scene. The quits that carry a record build one that names the event, and QuitWithPlayerFigures
 * lays its event fields over the host's own record. The quit to the login hands over no record.
 * The alone-scene mediator tries its two scene messages first and leaves the rest to the base.
 */
#include "samples/demos/DemoMediators.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/host/AppBackCocosManager.h"

namespace billiards::samples {

void DemoMediator::QuitWithPlayerFigures(const KinetBackCocosDataDef& event, std::string exceptionText) {
    // Five fields come from the event and the rest from this record, so another field set on an
    // event is lost unless it is copied here too.
    KinetBackCocosDataDef record = GlobeData::GetInstance().GetKinetBackCocosData();
    record.iBackEventType = event.iBackEventType;
    record.szBackEventValue = event.szBackEventValue;
    record.iBlockGameID = event.iBlockGameID;
    record.iBlockCenterServerID = event.iBlockCenterServerID;
    record.iBlockServerID = event.iBlockServerID;
    AppBackCocosManager::QuitGameWithData(std::move(record), std::move(exceptionText));
}

void DemoMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& /*msgContent*/) {
    if (strMsgType == GameDefine::EXIT)
        QuitGame();
}

void DemoMediator::QuitGame() {
    QuitWithPlayerFigures(AppBackCocosManager::CreateCommData());
}

void DemoMediator::QuitGameToLogin() {
    AppBackCocosManager::QuitGame_ToLogin();
}

void DemoMediator::QuitWithNoMoney() {
    QuitWithPlayerFigures(AppBackCocosManager::CreateNoMoneyData());
}

void DemoMediator::QuitWhenBlockOtherGame(int iBlockGame, int iBlockCenterServerID, int iBlockSeverID) {
    KinetBackCocosDataDef event = AppBackCocosManager::CreateBlockGameData();
    event.iBlockGameID = iBlockGame;
    event.iBlockCenterServerID = iBlockCenterServerID;
    event.iBlockServerID = iBlockSeverID;
    QuitWithPlayerFigures(event);
}

// The base must stay the last branch: without it "exit" would no longer quit the alone-scene
// demos.
void Demo_AS_GameLogicMediator::HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) {
    if (strMsgType == kToSceneA)
        ChangeSceneToA();
    else if (strMsgType == kToSceneB)
        ChangeSceneToB();
    else
        DemoMediator::HandleInsideMsg(strMsgType, msgContent);
}

void Demo_AS_GameLogicMediator::ChagneToScene(const std::string& strSceneName) {
    // An empty name skips the lookup and is logged like an unknown one.
    if (!strSceneName.empty() && World::Current().HasScene(strSceneName))
        World::Current().LoadScene(strSceneName);
    else
        Log::Error("Not Found Scene : {}", strSceneName);
}

} // namespace billiards::samples
