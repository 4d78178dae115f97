/*
 * Clears and copies the profile part of a player, and works out server time and VIP level from it.
 */
#include "shell/data/FactoryPlayerNode.h"

#include "foundation/util/Tools.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"

#include <algorithm>

namespace billiards {

void FactoryPlayerNode::ResetNode() {
    // Assigns the base part alone, so iAgentID and a derived class's own fields keep their values.
    PlayerProfile::operator=({});
}

void FactoryPlayerNode::SyncData(const std::string& strSceneName) {
    if (const auto previous = GDUtil::GetPlay(strSceneName))
        PlayerProfile::operator=(*previous);
}

int FactoryPlayerNode::GetServerTime() const {
    // A login at device time 1000 and server time 5000, read at 1030, gives 5030; a device clock
    // set back to 990 gives 5000.
    const std::int64_t sinceLogin = std::int64_t{Tools::GetTimeStamp()} - iClintLoginTime;
    return static_cast<int>(iServerTimeStamp + std::max<std::int64_t>(sinceLogin, 0));
}

int FactoryPlayerNode::GetVip(int iInfullNum) const {
    return GlobeData::GetInstance().GetVip(iInfullNum == kOwnTopUpTotal ? iTotalInfullNum : iInfullNum);
}

} // namespace billiards
