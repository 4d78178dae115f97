/*
 * Shows the player of one seat and keeps a row of reusable ball icons for subclasses to fill.
 * SetPlayerInfo looks up the player, then hides the box or refreshes it. The handle it stores also
 * serves later clicks on the avatar, which ask the match listener for that player's card.
 * CreateBallIcons has to run before ShowBallIcon can show anything.
 */
#include "match/panels/hud/PlayerInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/table/AG_PlayerNode.h"
#include "match/controller/MatchListener.h"
#include "resources/avatars/HeadIcon.h"
#include "shell/data/GDUtil.h"

namespace billiards {

void PlayerInfo::OnCreate() {
    m_textUserName = Part<Text>("TextName");
    m_headIcon = Part("HeadIcon_Mask")->AddComponent<HeadIcon>();
    BindButton("BtnHeadIcon", [this] { OnClick_HeadIcon(); });
}

void PlayerInfo::CreateBallIcons(int count) {
    for (int place = 1; place <= count; ++place) {
        // Places count from 1 but icons from 0, so "Ball_1" holds icon 0.
        const Handle<Node> ball = Node::Create("ball", Part(fmt::format("Balls/Ball_{0}", place)));
        ball->SetLayer(GetNode().Layer());
        ball->SetActive(false);
        m_goBallNode.push_back(ball->AddComponent<Image>());
    }
}

void PlayerInfo::SetPlayerInfo(int iLocalTablePos) {
    m_playerNode = GDUtil::tableItem()->LocalPlayer<AG_PlayerNode>(iLocalTablePos);
    GetNode().SetActive(bool(m_playerNode));
    // Also drops the icons that the last game left.
    ClearAllBallInfo();
    // RefreshInfo is virtual and takes a reference, so an override can rely on having a player.
    if (m_playerNode)
        RefreshInfo(*m_playerNode);
}

void PlayerInfo::RefreshInfo(const AG_PlayerNode& playerNode) {
    m_textUserName->SetText(CommonMethod::GetHideNickName(playerNode.szNickName));
    m_headIcon->SetHeadIconInfo(playerNode.iUserID, playerNode.szShowUrl);
}

void PlayerInfo::ShowBallIcon(int index, const std::string& spriteName, Color color) {
    // After CreateBallIcons(7), the indices 0 to 6 are valid.
    if (index < 0 || index >= std::ssize(m_goBallNode))
        return;
    const Handle<Image>& icon = m_goBallNode[index];
    icon->GetNode().SetActive(true);
    CommonMethod::ChangeSpriteFromAssets(icon, spriteName, true);
    icon->SetColor(color);
}

void PlayerInfo::ClearAllBallInfo() {
    // The icons are only hidden, not removed, so ShowBallIcon can use them again.
    for (const Handle<Image>& icon : m_goBallNode)
        icon->GetNode().SetActive(false);
}

Vector3 PlayerInfo::GetHeadPos() const {
    return m_headIcon->GetNode().Position();
}

void PlayerInfo::OnClick_HeadIcon() {
    if (!m_playerNode)
        return;
    BLD_SoundManage::PlayBtnSound();
    MatchListener::Instance->ShowPlayerDetailInfo(m_playerNode->LocalTablePos);
}

} // namespace billiards
