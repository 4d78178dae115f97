#pragma once

#include "match/panels/hud/PlayerInfo.h"

#include <optional>

namespace billiards {

/// An eight-ball player's box: also the money, and the seven balls of the player's group with the potted ones dimmed.
class EB_PlayerInfo final : public PlayerInfo {
public:
    void RefreshInfo(const AG_PlayerNode& playerNode) override;
    void RefreshBallInfo() override;
    /// Dims the ball, if it belongs to this player's group.
    void SetBallIntoPocket(int iBallID);

    void OnCreate() override;

private:
    /// None without a player, or while the table is open.
    std::optional<int> FirstBallOfGroup() const;
    void ShowBall(int iIndex, int iBallID, bool bIsOnTable);

    Handle<Text> m_textMoney;
};

} // namespace billiards
