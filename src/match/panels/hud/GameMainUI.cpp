/*
 * Assembles the common display from named nodes, switches it between its play and guide layouts,
 * and passes calls on to the parts. SetUp has to run before the other methods, as it fills the
 * handles that they use. Most clicks leave through PostClick as inside messages, while the menu
 * button only toggles the menu. The flag m_bShowByGuide lets OnStart see that the guide has
 * already opened the display.
 */
#include "match/panels/hud/GameMainUI.h"

#include "engine/scene/World.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "match/controller/MatchGuide.h"
#include "match/controller/MatchViews.h"
#include "match/panels/controls/PowerController.h"
#include "match/panels/controls/StickSmallController.h"
#include "match/panels/hud/MainUI_Side.h"
#include "match/panels/hud/PlayerInfo.h"
#include "match/panels/hud/TurnTimer.h"
#include "match/state/MatchDefine.h"

namespace billiards {
namespace {

constexpr float kShareOfRoomAtEdge = 0.33f;

template <class T>
Handle<T> AddPartOfClass(const Handle<Node>& node, const ComponentClass& type) {
    // The class is known only at run time, so the new component is handled as a plain Component
    // and then converted. The class passed in has to be T or derive from it.
    return Handle<Component>(&node->AddComponent(type)).As<T>();
}

} // namespace

void GameMainUI::SetUp(const PartClasses& classes, NodeScreenAdapter::DIR menuSide) {
    m_goShootControll = Part("ShootControl");
    m_btnMenu = Part("Btn_GameSet");
    m_goMenuLayer = Part("GameSet_Layer");
    m_btnChat = Part("Btn_Chat");
    BindButtons();

    Part("ShootControl/Btn_SetBallSide")->AddComponent<MainUI_Side>();
    m_powerController = AddPartOfClass<PowerController>(Part("ShootControl/Power"), classes.power);
    m_stickSmallController = AddPartOfClass<StickSmallController>(Part("ShootControl/MiaoZhunQi_mask"), classes.wheel);
    // The order matters: the array is indexed by local seat, so the opponent's box comes first.
    m_playerInfo = {AddPartOfClass<PlayerInfo>(Part("Other_Info"), classes.playerInfo),
                    AddPartOfClass<PlayerInfo>(Part("Self_Info"), classes.playerInfo)};
    m_playerTimer = Part("Timer")->AddComponent<TurnTimer>();

    // The menu follows the same edge as its button, so that the two stay together.
    FollowEdge("Btn_GameSet", menuSide);
    FollowEdge("GameSet_Layer", menuSide);
    FollowEdge("ShootControl/Power", NodeScreenAdapter::LEFT);
    for (const char* path : {"Btn_Chat", "ShootControl/Btn_SetBallSide", "ShootControl/MiaoZhunQi_mask"})
        FollowEdge(path, NodeScreenAdapter::RIGHT);
}

void GameMainUI::BindButtons() {
    BindButton("Btn_GameSet", [this] { OnClick_MainMenu(); });
    BindButton("ShootControl/Btn_SetBallSide", [this] { OnClick_BallSide(); });
    BindButton("Btn_Chat", [this] { PostClick(MatchDefine::CLICK_CHAT, {}); });
    BindButton("GameSet_Layer/Bg/Btn_Set", [this] { PostClick(MatchDefine::CLICK_SET, {}); });
    BindButton("GameSet_Layer/Bg/Btn_Rule", [this] { PostClick(MatchDefine::CLICK_RULE, {}); });
    BindButton("GameSet_Layer/Bg/Btn_Back", [this] { PostClick(MatchDefine::CLICK_QUIT, "main_ui"); });
}

void GameMainUI::FollowEdge(std::string_view path, NodeScreenAdapter::DIR side) const {
    NodeScreenAdapter::SetAdapterInfo(Part(path), side, kShareOfRoomAtEdge);
}

void GameMainUI::OnStart() {
    // Show doesn't set the flag, so a display that it opened before OnStart would be hidden again
    // here. Only ShowByGuideStep may come earlier.
    if (!m_bShowByGuide)
        Hide();
}

void GameMainUI::Show() {
    GetNode().SetActive(true);
    m_btnMenu->SetActive(true);
    m_btnChat->SetActive(true);
    ShowShootControll(false);
    ShowMainMenu(false);
    for (const int seat : {1, 0})
        m_playerInfo[seat]->SetPlayerInfo(seat);
}

void GameMainUI::Hide() {
    BLD_Panel::Hide();
    // The next guide step sets the flag again, so it lasts only as long as the guide's display.
    m_bShowByGuide = false;
}

void GameMainUI::ShowByGuideStep(int /*iStep*/) {
    m_bShowByGuide = true;
    GetNode().SetActive(true);
    m_btnMenu->SetActive(false);
    m_btnChat->SetActive(false);
    ShowShootControll(true);
    ShowMainMenu(false);
    // Show brings the boxes back, because SetPlayerInfo activates the box of a seat that has a
    // player.
    for (const Handle<PlayerInfo>& box : m_playerInfo)
        box->Hide();
}

void GameMainUI::ShowShootControll(bool bShow) {
    m_goShootControll->SetActive(bShow);
    // The stick is fetched anew at each call, so the wheel follows a replaced table. If no table
    // is found, the wheel keeps the stick it had.
    if (const Handle<ITableView> table = World::Current().FindComponent<ITableView>(true))
        m_stickSmallController->Set3DStick(table->GetStick());
}

void GameMainUI::ShowMainMenu(bool bShow) {
    m_goMenuLayer->SetActive(bShow);
}

bool GameMainUI::IsMainMenuShow() const {
    return m_goMenuLayer->IsActive();
}

float GameMainUI::GetPowerPercent() const {
    return m_powerController->PowerPercent();
}

void GameMainUI::SetPlayerTimer(int iLocalTablePos, int iTimeBegin, int iTimeTotal, bool bAutoHide) {
    // Both seats share one clock, so it is stopped and moved before it starts again. Its local
    // position can be copied from the box because both are looked up directly below this node. The
    // call to at() throws for a seat other than 0 or 1.
    m_playerTimer->StopTimer();
    m_playerTimer->GetNode().SetLocalPosition(m_playerInfo.at(iLocalTablePos)->GetNode().LocalPosition());
    m_playerTimer->PlayTimer(iTimeBegin, iTimeTotal, bAutoHide);
}

void GameMainUI::StopPlayerTimer() {
    m_playerTimer->StopTimer();
}

void GameMainUI::SetNeedAutoSendTimeOut(bool bNeed) {
    // Call this after SetPlayerTimer, not before: each start of the clock turns the time-out on
    // again.
    m_playerTimer->SetSendTimeOut(bNeed);
}

int GameMainUI::GetLeftSendTime() const {
    return m_playerTimer->GetLeftTime();
}

void GameMainUI::RefreshPlayerBallInfo() {
    for (const Handle<PlayerInfo>& box : m_playerInfo)
        box->RefreshBallInfo();
}

Vector3 GameMainUI::GetPlayerHeadPos(int iLocalTablePos) const {
    const bool isSeat = iLocalTablePos >= 0 && iLocalTablePos < std::ssize(m_playerInfo);
    return isSeat ? m_playerInfo[iLocalTablePos]->GetHeadPos() : Vector3();
}

void GameMainUI::PostClick(const std::string& key, const MsgContent& content) {
    BLD_SoundManage::PlayBtnSound();
    // The menu closes before the message goes out, so a receiver that acts at once already finds
    // it shut.
    ShowMainMenu(false);
    InsideMsgUtil::SendInsideMsg(key, content);
}

void GameMainUI::OnClick_MainMenu() {
    // While the guide is showing, the click is dropped before the sound, and the menu stays as it
    // is.
    if (MatchGuide::IsShowingGuide())
        return;
    BLD_SoundManage::PlayBtnSound();
    ShowMainMenu(!IsMainMenuShow());
}

void GameMainUI::OnClick_BallSide() {
    // The test comes before PostClick, so during the guide there is neither a sound nor a message.
    if (!MatchGuide::IsShowingGuide())
        PostClick(MatchDefine::CLICK_BALLSIDE, {});
}

} // namespace billiards
