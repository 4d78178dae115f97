#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Text;
}

namespace billiards {

class AG_PlayerNode;
class HeadIcon;

/// A seat of the matching screen: a player, or avatars rolling by while it is empty.
class Match_PlayerInfo final : public BLD_Panel {
public:
    void SetPlayerInfo(const AG_PlayerNode& playerNode);
    void ClearPlayerInfo();
    bool IsHavePlayer() const;

    void OnCreate() override;

private:
    void SetTaken(bool taken);

    Handle<HeadIcon> m_headIcon;
    Handle<Text> m_textName;
    /// A template may do without it.
    Handle<Node> m_tsHeadRolling;
};

} // namespace billiards
