#pragma once

#include "lobby/kit/BLD_SoundManage.h"
#include "match/panels/matching/MatchLayer.h"

namespace billiards {

/// Eight-ball's matching screen, whose back button clicks.
class EB_MatchLayer final : public MatchLayer {
public:
    using EB_Match_PlayerInfo = Match_PlayerInfo;

private:
    void PlayQuitSound() const override { BLD_SoundManage::PlayBtnSound(); }
};

} // namespace billiards
