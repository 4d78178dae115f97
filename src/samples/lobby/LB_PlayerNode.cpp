/*
 * Carries the player into the lobby: the base syncs first, then the fields that only the sample
 * login's player has are copied.
 */
#include "samples/lobby/LB_PlayerNode.h"

#include "samples/login/LG_PlayerNode.h"
#include "shell/data/GDUtil.h"

namespace billiards::samples {

void LB_PlayerNode::SyncData(const std::string& strSceneName) {
    FactoryPlayerNode::SyncData(strSceneName);
    const auto login = GDUtil::GetPlay<LG_PlayerNode>(strSceneName);
    // Without a login player under that scene name, the fields below keep what they hold.
    if (!login)
        return;
    iRemainReliefTimes = login->iRemainReliefTimes;
    iLoginFlagOne = login->iLoginFlagOne;
    iLoginFlagTwo = login->iLoginFlagTwo;
    iLoginFlagFour = login->iLoginFlagFour;
    szWhatsappID = login->szWhatsappID;
    szUserRemark = login->szUserRemark;
}

} // namespace billiards::samples
