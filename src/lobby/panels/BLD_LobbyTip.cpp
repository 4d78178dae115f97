/*
 * Sizes a bubble around its text, shows it, and lets the panel's timer hide it again.
 */
#include "lobby/panels/BLD_LobbyTip.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace billiards {
namespace {

constexpr Vector2 kBubblePadding{50, 30};
constexpr Vector2 kSmallestBubble{245, 52};

} // namespace

void BLD_LobbyTip::OnCreate() {
    m_imgBG = Part("bg");
    m_textTip = Part<Text>("bg/Text");
    Hide();
}

void BLD_LobbyTip::ShowTip(std::string strText, float fShowTime) {
    GetNode().SetActive(true);
    m_textTip->SetText(std::move(strText));
    // Measured after SetText, since the size follows the new text: a width of 300 gives 350, while
    // 100 gives the minimum of 245.
    m_imgBG->SetSize({std::max(m_textTip->PreferredWidth() + kBubblePadding.x, kSmallestBubble.x),
                      std::max(m_textTip->PreferredHeight() + kBubblePadding.y, kSmallestBubble.y)});
    // A timer left from an earlier tip would hide this one too soon.
    StopTimer();
    if (fShowTime > 0)
        StartTimer(fShowTime);
}

} // namespace billiards
