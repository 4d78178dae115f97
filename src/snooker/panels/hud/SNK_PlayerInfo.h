#pragma once

#include "match/panels/hud/PlayerInfo.h"

namespace billiards {

/// A snooker player's box: also the ball that is on, and a badge for a high best break.
class SNK_PlayerInfo final : public PlayerInfo {
public:
    /// Leaves the icons that it does not need as they are.
    void RefreshBallInfo() override;
    /// Shows the badge that the best break of the player at that seat has earned, if any.
    void ShowPlayerHighestScore(int iLocalTablePos);

    void OnCreate() override;

private:
    Handle<Image> m_imgRecord;
    Handle<Text> m_txtRecordNum;
};

} // namespace billiards
