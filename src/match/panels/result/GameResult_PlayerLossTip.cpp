/*
 * Shows one of four icons for a loss and, if there is a text, a bubble beside it. A single timer
 * serves both phases: it opens the bubble after five seconds and closes it three seconds after
 * opening. OnTimer tells them apart by whether the bubble is showing.
 */
#include "match/panels/result/GameResult_PlayerLossTip.h"

#include "engine/ui/Text.h"
#include "lobby/kit/PopIn.h"
#include "lobby/kit/Wording.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr float kLossBubbleDelaySeconds = 5;
constexpr float kLossBubbleSeconds = 3;
/// Design units, both sides together.
constexpr Vector2 kLossBubbleMargins{50, 40};

} // namespace

void GameResult_PlayerLossTip::OnCreate() {
    for (std::size_t place = 0; place < m_goLossTypes.size(); ++place)
        m_goLossTypes[place] = Part(fmt::format("tips_btn_{:02}", place + 1));
    m_imgTextBg = Part("tips");
    m_textTip = Part<Text>("tips/Text");
    Hide();
}

void GameResult_PlayerLossTip::Hide() {
    BLD_Panel::Hide();
    m_bHaveFullTip = false;
    StopTimer();
}

void GameResult_PlayerLossTip::SetLossType(bool bShow, int iType, std::string_view strTip) {
    // Clears the last game's state and timer first, so a refused type such as 0 or 5 leaves
    // nothing behind.
    Hide();
    if (!bShow || iType < 1 || iType > std::ssize(m_goLossTypes))
        return;
    GetNode().SetActive(true);
    // Types count from 1 and places from 0: type 3 lights place 2, the part tips_btn_03.
    for (int place = 0; place < std::ssize(m_goLossTypes); ++place)
        m_goLossTypes[place]->SetActive(place + 1 == iType);
    m_imgTextBg->SetActive(false);
    m_bHaveFullTip = !strTip.empty();
    if (!m_bHaveFullTip)
        return;
    m_textTip->SetText(WithLineBreaks(strTip));
    // Measured after the text is set: a text of 200 by 60 gets a bubble of 250 by 100.
    m_imgTextBg->SetSize(Vector2(m_textTip->PreferredWidth(), m_textTip->PreferredHeight()) + kLossBubbleMargins);
    StartTimer(kLossBubbleDelaySeconds);
}

void GameResult_PlayerLossTip::OnClick_Tip() {
    // Hide clears this flag, so a tap on a column without a loss text does nothing.
    if (!m_bHaveFullTip)
        return;
    m_imgTextBg->SetActive(true);
    PopIn(m_imgTextBg);
    StartTimer(kLossBubbleSeconds);
}

void GameResult_PlayerLossTip::OnTimer() {
    if (m_imgTextBg->IsActive())
        m_imgTextBg->SetActive(false);
    else
        OnClick_Tip();
}

} // namespace billiards
