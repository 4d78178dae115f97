/*
 * Completes a quit record with the player's id and balances, logs it, and hands it to the host as
 * JSON. The other quit methods end in QuitGameWithData. A caller that has a player node can fill
 * the record with SyncBaseUserBackData first; otherwise the login record supplies the player.
 */
#include "shell/host/AppBackCocosManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/GlobeData.h"
#include "shell/host/PlatformAPI.h"
#include "shell/sound/SoundFactory.h"

namespace billiards {

void AppBackCocosManager::SyncBaseUserBackData(KinetBackCocosDataDef& data, const Handle<FactoryPlayerNode>& myPlay) {
    if (!myPlay)
        return;
    data.iUserID = myPlay->iUserID;
    data.fNowExp = myPlay->NowExp;
    data.liMoney = myPlay->iMoney;
    data.iGemValue = myPlay->iGemValue;
    data.iTotalInfullNum = myPlay->iTotalInfullNum;
    data.iActiCoin = myPlay->iActiCoin;
    data.iRemainReliefTimes = myPlay->iRemainReliefTimes;
}

void AppBackCocosManager::QuitGameWithData(std::optional<KinetBackCocosDataDef> data, std::string strExceptionMsg) {
    KinetBackCocosDataDef record = std::move(data).value_or(CreateQuitToLoginData());
    // An id of 0 is the default, so it marks a record into which no player was copied; one that
    // has an id keeps its balances.
    if (record.iUserID <= 0)
        NameThePlayer(record);
    Log::Info("Quit scene:{} eventType:{}", record.iBackScene, record.iBackEventType);
    if (record.iBackEventType == ET_START_ERR)
        Log::Info("Quit Error Msg : {}", record.szBackEventValue);
    // Set before ToJson, so the report travels in the JSON; it replaces any errorMessage that the
    // record brought.
    record.errorMessage = std::move(strExceptionMsg);
    const std::string json = record.ToJson();
    Log::Info("KinetBackCocosDataDef:\n{}", json);

    SoundFactory::DestoryInstance();
    if (World::Current().ActiveSceneName() == kTestLoginScene)
        World::Current().LoadScene(kTestLoginScene);
    else
        PlatformAPI::OpenActivity("com.lobby.MainActivity", json);
}

void AppBackCocosManager::NameThePlayer(KinetBackCocosDataDef& data) {
    // The fields are copied singly, because assigning the whole record would wipe the scene, event
    // and message that data already carries.
    const KinetBackCocosDataDef player = GlobeData::GetInstance().GetKinetBackCocosData();
    data.iUserID = player.iUserID;
    data.fNowExp = player.fNowExp;
    data.liMoney = player.liMoney;
    data.liYBNum = player.liYBNum;
    data.iGemValue = player.iGemValue;
    data.iTotalInfullNum = player.iTotalInfullNum;
    data.iActiCoin = player.iActiCoin;
    data.iRemainReliefTimes = player.iRemainReliefTimes;
}

void AppBackCocosManager::QuitGame_ErrMsgOnly(std::string strErrMsg, std::string strExceptionMsg) {
    QuitGameWithData(CreateErrorMsgOnlyData(std::move(strErrMsg)), std::move(strExceptionMsg));
}

} // namespace billiards
