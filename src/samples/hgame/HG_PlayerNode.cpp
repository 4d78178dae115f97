/*
 * Builds the player from the login record in GlobeData, and adds the time of the sync as the login
 * time.
 */
#include "samples/hgame/HG_PlayerNode.h"

#include "engine/core/Clock.h"
#include "shell/data/GlobeData.h"
#include "shell/host/HostRecords.h"

#include <cstdint>

namespace billiards::samples {

void HG_PlayerNode::SyncData(const std::string& /*strSceneName*/) {
    const KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
    iUserID = login.iUserID;
    // The record supplies one name, which serves as both user name and nickname.
    szUserName = szNickName = login.szNickName;
    szUserToken = login.szUserToken;
    iMoney = login.liMoney;
    NowExp = static_cast<float>(login.fNowExp);
    szShowUrl = login.szHeadUrl;
    // Taken from the local clock at this moment, not from the record.
    iClintLoginTime = static_cast<int>(static_cast<std::int64_t>(Clock::LocalSeconds()));
    iGameID = login.iGameID;
    iCenterServerID = login.iEnterBolckCenterServerID;
    iServerID = login.iEnterBolckServerID;
}

} // namespace billiards::samples
