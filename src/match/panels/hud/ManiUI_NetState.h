#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace billiards {

/// The signal icon, with a tip that gives the network delay when it is tapped or the delay is high.
class ManiUI_NetState : public BLD_Panel {
public:
    void SetNetDelayTime(float iMilliSecond);
    /// A shown tip hides itself after three seconds.
    void ShowNetTip(bool bShow);

    void OnCreate() override;
    void OnEnable() override { ShowNetTip(false); }

protected:
    /// The names of the game's icons go on with 1, 2 or 3, from the best signal to the worst.
    explicit ManiUI_NetState(const char* iconPrefix) : m_iconPrefix(iconPrefix) {}

private:
    void OnClick_ShowNetState() { ShowNetTip(!m_goNetTip->IsActive()); }
    void OnTimer() override { ShowNetTip(false); }

    const char* m_iconPrefix;
    Handle<Image> m_imgNetIcon;
    Handle<Node> m_goNetTip;
    Handle<Text> m_textTime;
    Color m_textColor;
};

} // namespace billiards
