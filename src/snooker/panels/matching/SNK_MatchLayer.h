#pragma once

#include "match/panels/matching/MatchLayer.h"

namespace billiards {

/// Snooker's matching screen.
class SNK_MatchLayer final : public MatchLayer {
public:
    using SNK_Match_PlayerInfo = Match_PlayerInfo;
};

} // namespace billiards
