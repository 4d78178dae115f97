#include "samples/login/LG_PlayerNode.h"

#include "foundation/util/Strings.h"
#include "foundation/util/Tools.h"
#include "foundation/wire/ByteStream.h"
#include "shell/data/GlobeData.h"

#include <algorithm>
#include <cstdint>

namespace billiards::samples {

void LG_PlayerNode::TakeProfile(const UserLoginResDef& reply) {
    const auto money = ParseDecimal<std::int64_t>(reply.szMoney);
    if (!money)
        throw WireError("the player's money is no number");

    szNickName = reply.szNickName;
    iSexType = reply.iSex;
    NowExp = ParseDecimal<float>(reply.szNowExp).value_or(0);
    iServerTimeStamp = reply.iServerTimeStamp;
    iClintLoginTime = Tools::GetTimeStamp();
    iTotalInfullNum = reply.iTotalInfullNum;
    iVipType = reply.iVipType;
    iServerID = reply.iServerID;
    iCenterServerID = reply.iCenterServerID;
    iGameID = reply.iGameID;
    szShowUrl = reply.szImgUrl;
    szLoginIP = Tools::GetStrIP(reply.iLoginIP);
    iLoginType = reply.iLoginType;
    TakeLoginExtras(reply);

    iMoney = *money - PendingAward();
    iBeginVipExp = GetVip();
}

void LG_PlayerNode::TakeLoginExtras(const UserLoginResDef& reply) {
    iRemainReliefTimes = reply.iRemainReliefTimes;
    iLoginFlagOne = reply.iLoginFlagOne;
    iLoginFlagTwo = reply.iLoginFlagTwo;
    iLoginFlagFour = reply.iLoginFlagFour;
    iSpreaderId = reply.iSpreaderId;
    iRegAgentID = reply.iRegAgentID;
    iLoginAwardDay = reply.iLoginAwardDay;
    iLoginAwardState = reply.iLoginAwardState;
    iChargeFlagOne = reply.iChargeFlagOne;
    iFBLoginAward = reply.iFBLoginAward;
    iAllGameNum = reply.iAllGameNum;
    iAllGameTime = reply.iAllGameTime;
    iExAwardMoney = reply.iExAwardMoney;
    iSpreaderLottery = reply.iSpreaderLottery;
    iSpreaderNum = reply.iSpreaderNum;
    iExchangeHFNum = reply.iExchangeHFNum;
    szWhatsappID = reply.szWhatsappID;
    szUserRemark = reply.szUserRemark;
    iCZDoubleTime = reply.iCZDoubleTime;
    szBindPhone = reply.szBindPhone;
    szSignInAwardInfo = reply.szSignInAwardInfo;
    iVipBagState = reply.iVipBagState;
    szActiChargeKey = reply.szActiChargeKey;
    iShowActiChargeState = reply.iShowActiChargeState;
}

int LG_PlayerNode::PendingAward() const {
    constexpr int kFacebookAwardBit = 0;
    if (iLoginType == 0 && GlobeData::GetUserInfoFlagOneBit(iLoginFlagOne, kFacebookAwardBit) && iFBLoginAward > 0)
        return iFBLoginAward;
    return std::max(iExAwardMoney, 0);
}

} // namespace billiards::samples
