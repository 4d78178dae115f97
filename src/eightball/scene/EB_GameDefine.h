#pragma once

#include "match/state/MatchDefine.h"

namespace billiards {

struct EB_GameDefine : MatchDefine {
    /// The statistics value of the guide's records.
    enum EB_BEHAVIOR_10 { EB_BHV_GUIDE = 1001 };
};

} // namespace billiards
