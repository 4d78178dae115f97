#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace billiards {

class AG_PlayerNode;
class HeadIcon;

/// A player's box on the heads-up display: name, avatar, and a row of ball icons that each game fills in its own way.
class PlayerInfo : public BLD_Panel {
public:
    /// Shows the player at that local seat; an empty seat hides the box.
    void SetPlayerInfo(int iLocalTablePos);
    virtual void RefreshInfo(const AG_PlayerNode& playerNode);
    /// Shows the balls that the player is after; nothing without a player.
    virtual void RefreshBallInfo() = 0;
    /// Hides every ball icon.
    void ClearAllBallInfo();
    /// Where the avatar is in the world.
    Vector3 GetHeadPos() const;

    void OnCreate() override;

protected:
    /// Makes a hidden icon in each of the row's first places.
    void CreateBallIcons(int count);
    /// An index beyond the row is ignored.
    void ShowBallIcon(int index, const std::string& spriteName, Color color = Color::White());

    Handle<AG_PlayerNode> m_playerNode;

private:
    void OnClick_HeadIcon();

    Handle<Text> m_textUserName;
    Handle<HeadIcon> m_headIcon;
    std::vector<Handle<Image>> m_goBallNode;
};

} // namespace billiards
