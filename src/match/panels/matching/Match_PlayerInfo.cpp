/*
 * Fills or empties one seat of the matching screen. The name and the rolling avatars are switched
 * in opposite ways, and whether the name's node is active is the only record of the seat being
 * taken.
 */
#include "match/panels/matching/Match_PlayerInfo.h"

#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/table/AG_PlayerNode.h"
#include "resources/avatars/HeadIcon.h"

namespace billiards {

void Match_PlayerInfo::OnCreate() {
    m_headIcon = Part("HeadIcon_Mask")->AddComponent<HeadIcon>();
    m_textName = Part<Text>("TextName");
    m_tsHeadRolling = GetNode().Find("eff_touxiang_huantu");
    // Comes last, since it uses the icon and the name found above.
    ClearPlayerInfo();
}

void Match_PlayerInfo::SetPlayerInfo(const AG_PlayerNode& playerNode) {
    SetTaken(true);
    m_textName->SetText(CommonMethod::GetHideNickName(playerNode.szNickName));
    m_headIcon->SetHeadIconInfo(playerNode.iUserID, playerNode.szShowUrl);
}

void Match_PlayerInfo::ClearPlayerInfo() {
    SetTaken(false);
    m_headIcon->ClearHeadIcon("8ball_game_tx_00");
}

bool Match_PlayerInfo::IsHavePlayer() const {
    return m_textName->GetNode().IsActive();
}

void Match_PlayerInfo::SetTaken(bool taken) {
    m_textName->GetNode().SetActive(taken);
    if (m_tsHeadRolling)
        m_tsHeadRolling->SetActive(!taken);
}

} // namespace billiards
