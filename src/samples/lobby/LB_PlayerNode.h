#pragma once

#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/FactoryTableItem.h"

#include <string>

namespace billiards::samples {

/// The sample lobby's player.
class LB_PlayerNode final : public FactoryPlayerNode {
public:
    /// These come from the sample login alone.
    int iRemainReliefTimes = 0;
    int iLoginFlagOne = 0;
    int iLoginFlagTwo = 0;
    int iLoginFlagFour = 0;
    std::string szWhatsappID;
    std::string szUserRemark;

    void SyncData(const std::string& strSceneName) override;
};

class LB_TableItem final : public FactoryTableItem {};
class LB_GlobalParams final : public FactoryGlobalParams {};

} // namespace billiards::samples
