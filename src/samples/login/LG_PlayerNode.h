#pragma once

#include "foundation/wire/LobbyReplies.h"
#include "shell/data/FactoryPlayerNode.h"

#include <string>

namespace billiards::samples {

/// The player as the lobby service describes him at the login.
class LG_PlayerNode final : public FactoryPlayerNode {
public:
    /// Its own: the base's field of this name stays as it is.
    int iRemainReliefTimes = 0;
    int iLoginFlagOne = 0;
    int iLoginFlagTwo = 0;
    int iLoginFlagFour = 0;
    int iSpreaderId = 0;
    int iLoginAwardDay = 0;
    int iLoginAwardState = 0;
    int iRegAgentID = 0;
    int iChargeFlagOne = 0;
    int iFBLoginAward = 0;
    int iAllGameNum = 0;
    int iAllGameTime = 0;
    int iExAwardMoney = 0;
    int iSpreaderLottery = 0;
    int iSpreaderNum = 0;
    int iExchangeHFNum = 0;
    std::string szWhatsappID;
    std::string szUserRemark;
    int iCZDoubleTime = 0;
    std::string szBindPhone;
    std::string szSignInAwardInfo;
    int iVipBagState = 0;
    std::string szActiChargeKey;
    int iShowActiChargeState = 0;
    /// The VIP level at the login.
    int iBeginVipExp = 0;

    /// Takes the reply's profile, less an award that is yet to be shown. Throws WireError, and changes nothing,
    /// when its money is no number.
    void TakeProfile(const UserLoginResDef& reply);

private:
    void TakeLoginExtras(const UserLoginResDef& reply);
    int PendingAward() const;
};

} // namespace billiards::samples
