/*
 * Writes the two frame scores from the table state into their labels, which start at 0 and go back
 * there on ResetScore.
 */
#include "snooker/panels/hud/SNK_PlayerScore.h"

#include "engine/ui/Text.h"
#include "snooker/protocol/SNK_TableItem.h"

namespace billiards {

void SNK_PlayerScore::OnCreate() {
    // The order matters, as SetScore uses the local seat as the index.
    m_txtScore = {Part<Text>("skor_num0"), Part<Text>("skor_num1")};
    ResetScore();
}

void SNK_PlayerScore::ResetScore() {
    for (const Handle<Text>& text : m_txtScore)
        text->SetText("0");
}

void SNK_PlayerScore::SetScore() {
    for (const int seat : {0, 1}) {
        if (const auto player = SNK_TableItem::Instance()->LocalPlayer<SNK_PlayerNode>(seat))
            m_txtScore[seat]->SetText(std::to_string(player->m_iGameScore));
    }
}

} // namespace billiards
