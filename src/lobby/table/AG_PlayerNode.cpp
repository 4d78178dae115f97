/*
 * Fills, resets and links a player's record. SyncData picks the source by scene name: a copy
 * through the base class, or the fields of the login record. The two seat methods trade values
 * with the scene's own record in opposite directions: SyndDataToLobby writes experience and money
 * out, SetPlayerInfo reads the VIP type in. Both go through OwnRecord, so for another user's seat
 * they do nothing.
 */
#include "lobby/table/AG_PlayerNode.h"

#include "engine/core/Clock.h"
#include "shell/config/AgentProfiles.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"

namespace billiards {

void AG_PlayerNode::ResetNode() {
    FactoryPlayerNode::ResetNode();
    // Both seats are lost here, so whoever seats the player sets them after the reset, as
    // AG_TableItem::AddPlayerNode does.
    LocalTablePos = ServerTablePos = FactoryTableItem::kNoSeat;
    WinNum = AllNum = IfReady = 0;
    TimeoutCount = 0;
}

void AG_PlayerNode::SyncData(const std::string& strSceneName) {
    const std::string_view sampleGame = EnumUtils::Find(GameDefine::GameScene::SampleGame)->name;
    // A scene that follows itself finds this very record, which is still blank.
    const auto previous = GDUtil::GetPlay(strSceneName);
    // The sample game's scene is passed over even when it has a record.
    if (previous && previous != this && strSceneName != sampleGame)
        FactoryPlayerNode::SyncData(strSceneName);
    else
        FillFromLoginRecord();
}

void AG_PlayerNode::SyndDataToLobby() {
    if (const auto own = OwnRecord()) {
        own->NowExp = NowExp;
        own->iMoney = iMoney;
    }
}

void AG_PlayerNode::SetPlayerInfo(ByteView) {
    if (const auto own = OwnRecord())
        iVipType = own->iVipType;
}

void AG_PlayerNode::FillFromLoginRecord() {
    const KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
    iUserID = login.iUserID;
    szUserName = szNickName = login.szNickName;
    szUserToken = login.szUserToken;
    iVipType = login.iVipType;
    iSexType = login.iSexType;
    NowExp = static_cast<float>(login.fNowExp);
    szShowUrl = login.szHeadUrl;
    iMoney = login.liMoney;
    iGemValue = login.iGemValue;
    iTotalInfullNum = login.iTotalInfullNum;
    iActiCoin = login.iActiCoin;
    iAgentID = AgentProfiles::GetAgentID();
    // The time of this call by the local clock, not a value of the login record.
    iClintLoginTime = static_cast<int>(Clock::LocalSeconds());
    iGameID = login.iGameID;
    iCenterServerID = login.iEnterBolckCenterServerID;
    iServerID = login.iEnterBolckServerID;
    iShowAlmsMoney = login.iShowAlmsMoney;
    iRemainReliefTimes = login.iRemainReliefTimes;
}

// Matches by user ID, so a seat's iUserID has to be filled before either caller runs.
Handle<FactoryPlayerNode> AG_PlayerNode::OwnRecord() const {
    const auto own = GDUtil::myPlay();
    return own && own->iUserID == iUserID ? own : nullptr;
}

} // namespace billiards
