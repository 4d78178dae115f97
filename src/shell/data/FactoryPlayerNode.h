#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"
#include "shell/data/ISyncData.h"

#include <cstdint>

namespace billiards {

/// The fields of a player that a reset clears and a scene change hands over.
struct PlayerProfile {
    int iUserID = 0;
    std::string szUserName;
    std::string szNickName;
    std::string szUserToken;
    int iLoginType = 0;
    int iVipType = 0;
    std::int64_t iMoney = 0;
    float NowExp = 0;
    int iSexType = 0;
    /// The avatar's address.
    std::string szShowUrl;
    std::string szLoginIP;
    /// The top-up total.
    int iTotalInfullNum = 0;
    /// The device's time stamp and the server's, in seconds, at the moment of the login.
    int iClintLoginTime = 0;
    int iServerTimeStamp = 0;
    int iGameID = 0;
    int iCenterServerID = 0;
    int iServerID = 0;
    int iGemValue = 0;
    int iActiCoin = 0;
    int iShowAlmsMoney = 0;
    int iRemainReliefTimes = 0;
};

/// A player: the scene's own, or the one in a seat.
class FactoryPlayerNode : public Object, public ISyncData, public PlayerProfile {
public:
    /// For GetVip.
    static constexpr int kOwnTopUpTotal = -1;

    /// Neither reset nor handed over.
    int iAgentID = 0;

    virtual void ResetNode();
    void SyncData(const std::string& strSceneName) override;
    /// The server's present time in seconds, never earlier than at the login.
    virtual int GetServerTime() const;
    /// The VIP level, 0 to 4, of a top-up total.
    virtual int GetVip(int iInfullNum) const;
    int GetVip() const { return GetVip(kOwnTopUpTotal); }
};

} // namespace billiards
