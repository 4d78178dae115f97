#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Text;
}

namespace billiards {

/// A bubble that fits itself to a short text.
class BLD_LobbyTip final : public BLD_Panel {
public:
    /// With a time of 0 it stays until Hide.
    void ShowTip(std::string strText, float fShowTime);

    void OnCreate() override;

private:
    void OnTimer() override { Hide(); }

    Handle<Node> m_imgBG;
    Handle<Text> m_textTip;
};

} // namespace billiards
