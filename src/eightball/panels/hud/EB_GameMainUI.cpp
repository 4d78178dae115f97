/*
 * Adds the stake and the potted balls to the shared heads-up display. OnCreate hands the base
 * class eight-ball's own control and player box classes, and SetBallIntoPocket relies on that when
 * it treats each box as an EB_PlayerInfo. The stake is drawn whenever the display is shown, and
 * hidden for the guide's steps.
 */
#include "eightball/panels/hud/EB_GameMainUI.h"

#include "eightball/panels/controls/EB_Controls.h"
#include "eightball/panels/hud/EB_PlayerInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/table/AG_TableItem.h"

namespace billiards {

void EB_GameMainUI::OnCreate() {
    SetUp({ClassOf<EB_PowerController>(), ClassOf<EB_StickSmallController>(), ClassOf<EB_PlayerInfo>()},
          NodeScreenAdapter::LEFT);
    m_goBasePoint = Part("BasePoint");
    m_textBasePoint = Part<Text>("BasePoint/TextMoney");
}

void EB_GameMainUI::Show() {
    GameMainUI::Show();
    RefreshBasePoint();
}

void EB_GameMainUI::ShowByGuideStep(int iStep) {
    GameMainUI::ShowByGuideStep(iStep);
    // After the base call, so that the stake stays hidden whatever the base has shown.
    m_goBasePoint->SetActive(false);
}

void EB_GameMainUI::RefreshBasePoint() {
    // Widened before doubling, so that a large base point cannot overflow 32 bits: 1,500,000,000
    // gives 3,000,000,000.
    const std::int64_t stake = std::int64_t{AG_TableItem::Instance()->BasePoint} * 2;
    m_goBasePoint->SetActive(true);
    m_textBasePoint->SetText(CommonMethod::MoneyString(stake, MoneyFormat::kWholeUnits));
}

void EB_GameMainUI::SetBallIntoPocket(int iBallID) {
    for (const Handle<PlayerInfo>& box : m_playerInfo)
        box.As<EB_PlayerInfo>()->SetBallIntoPocket(iBallID);
}

void EB_GameMainUI::SetNetTimeDelay(int iMilliSecond) {
    Log::Info("time delay: [{0}] mills", iMilliSecond);
}

} // namespace billiards
