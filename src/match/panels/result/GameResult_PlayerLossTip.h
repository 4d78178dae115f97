#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Text;
}

namespace billiards {

/// Why a player lost: an icon, and a bubble that opens once by itself and again on a tap.
class GameResult_PlayerLossTip final : public BLD_Panel {
public:
    /// A type outside 1 to 4 hides it, and without a text there is no bubble.
    void SetLossType(bool bShow, int iType, std::string_view strTip);
    void OnClick_Tip();

    void Hide() override;
    void OnCreate() override;

private:
    void OnTimer() override;

    std::array<Handle<Node>, 4> m_goLossTypes;
    Handle<Node> m_imgTextBg;
    Handle<Text> m_textTip;
    bool m_bHaveFullTip = false;
};

} // namespace billiards
