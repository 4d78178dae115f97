#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Text;
}

namespace billiards {

/// The popup with the own player's avatar, money and record.
class BLD_LobbyPlayerInfo final : public BLD_Panel {
public:
    void Show();
    void RefreshGameInfo() const;

    void OnCreate() override;
    void OnStart() override;

private:
    Handle<Text> m_textAllGameNum;
    Handle<Text> m_textWinRate;
    Handle<Text> m_textMoney;
};

} // namespace billiards
