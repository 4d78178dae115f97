/*
 * Drives snooker's in-game display by finding its child nodes once in OnCreate and then switching
 * or refilling them on request. Scores, best breaks and the ball on are read from SNK_TableItem at
 * each refresh and not kept here, so the table must be updated before a refresh is asked for.
 * Arrays by seat use local seats, 0 for the opponent and 1 for the player.
 */
#include "snooker/panels/hud/SNK_GameMainUI.h"

#include "foundation/dispatch/MsgContent.h"
#include "snooker/panels/controls/SNK_Controls.h"
#include "snooker/panels/hud/SNK_MainUI_RecordTip.h"
#include "snooker/panels/hud/SNK_PlayerInfo.h"
#include "snooker/panels/hud/SNK_PlayerScore.h"
#include "snooker/panels/hud/SNK_StatusWidgets.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "snooker/scene/SNK_GameDefine.h"

namespace billiards {

void SNK_GameMainUI::OnCreate() {
    SetUp({ClassOf<SNK_PowerController>(), ClassOf<SNK_StickSmallController>(), ClassOf<SNK_PlayerInfo>()},
          NodeScreenAdapter::RIGHT);
    m_playerRecordTip = {Part("Other_RecordTip")->AddComponent<SNK_MainUI_RecordTip>(),
                         Part("Self_RecordTip")->AddComponent<SNK_MainUI_RecordTip>()};
    m_playerScore = Part("skor")->AddComponent<SNK_PlayerScore>();
    m_sysTime = Part("SystemTime")->AddComponent<SNK_MainUI_SysTime>();
    m_netState = Part("Btn_NetTip")->AddComponent<SNK_ManiUI_NetState>();
    m_imgBtnSetBg = Part("GameSet_BG");
    m_btnSurrender = Part("Btn_Surrender");
    FollowEdge("GameSet_BG", NodeScreenAdapter::RIGHT);

    BindButton("Btn_Surrender", [this] { OnClick_Surrender(); });
    BindButton("Other_Info/Record", [this] { OnClick_Record(0); });
    BindButton("Self_Info/Record", [this] { OnClick_Record(1); });
}

void SNK_GameMainUI::Show() {
    m_btnSurrender->SetActive(false);
    GameMainUI::Show();
    m_imgBtnSetBg->SetActive(true);
    m_netState->GetNode().SetActive(true);
    m_sysTime->ShowTime();
    m_playerScore->ResetScore();
}

void SNK_GameMainUI::ShowByGuideStep(int iStep) {
    GameMainUI::ShowByGuideStep(iStep);
    m_imgBtnSetBg->SetActive(false);
    m_netState->GetNode().SetActive(false);
    m_sysTime->ShowTime();
}

void SNK_GameMainUI::SetNetTimeDelay(int iMilliSecond) {
    m_netState->SetNetDelayTime(static_cast<float>(iMilliSecond));
}

void SNK_GameMainUI::RefreshPlayerBallInfo(int iLocalTablePos) {
    // The boxes are cleared first because RefreshBallInfo overwrites only the icons it needs:
    // after a turn on any colour, five of the six would otherwise stay beside a single red.
    for (const Handle<PlayerInfo>& box : m_playerInfo)
        box->ClearAllBallInfo();
    m_playerInfo.at(iLocalTablePos)->RefreshBallInfo();
}

void SNK_GameMainUI::RefreshPlayerScore() {
    m_playerScore->SetScore();
}

void SNK_GameMainUI::ShowPlayerHighestScore() {
    for (const int seat : {1, 0})
        m_playerInfo[seat].As<SNK_PlayerInfo>()->ShowPlayerHighestScore(seat);
}

void SNK_GameMainUI::RefreshSurrenderButtonActive() {
    const Handle<SNK_TableItem> table = SNK_TableItem::Instance();
    const auto self = table->LocalPlayer<SNK_PlayerNode>(1);
    const auto other = table->LocalPlayer<SNK_PlayerNode>(0);
    // Equality is enough: with 27 left and the player on 20, an opponent on 47 brings the button
    // up and one on 46 does not. The sum is taken in 64 bits so that it cannot overflow, and an
    // empty seat hides the button.
    m_btnSurrender->SetActive(table->m_bCanSurrend && self && other &&
                              other->m_iGameScore >= std::int64_t{self->m_iGameScore} + table->TableRemainMaxScore());
}

void SNK_GameMainUI::SurrenderCounter() {
    SNK_TableItem::Instance()->m_bCanSurrend = true;
    RefreshSurrenderButtonActive();
}

void SNK_GameMainUI::OnClick_Surrender() {
    // Hidden before the click is posted, so that a second press cannot send it again unless a
    // refresh brings the button back.
    m_btnSurrender->SetActive(false);
    PostClick(SNK_GameDefine::CLICK_SURRENDER, "");
}

void SNK_GameMainUI::OnClick_Record(int iLocalTablePos) {
    if (const auto player = SNK_TableItem::Instance()->LocalPlayer<SNK_PlayerNode>(iLocalTablePos))
        m_playerRecordTip[iLocalTablePos]->ShowRecordTip(player->m_iHighestComboRecord);
}

} // namespace billiards
