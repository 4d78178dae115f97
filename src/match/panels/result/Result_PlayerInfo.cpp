/*
 * Fills one player's column with the avatar, name, winner's marks and longest run. SetPlayerInfo
 * has to come first, since it hides the column and wipes earlier marks; the win multiple, loss
 * type and regame mark are added on top. The multiple and the run badges come later, from routines
 * that wait a moment first.
 */
#include "match/panels/result/Result_PlayerInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/CommonMethod.h"
#include "lobby/table/AG_PlayerNode.h"
#include "match/panels/banners/PotRun.h"
#include "resources/avatars/HeadIcon.h"
#include "resources/registries/UISpriteAtlas.h"
#include "shell/scene/AssetGroup.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr float kWinMultipleDelaySeconds = 0.6f;
constexpr float kComboBadgeDelaySeconds = 1;
/// Design units.
constexpr float kWinnerBadgeBesideMultiple = -28;

} // namespace

void Result_PlayerInfo::OnCreate() {
    UISpriteAtlas::AddSpriteAtlas(PotRun::kAtlas, AssetGroup::kScene);
    m_headIcon = Part("HeadIcon_Mask")->AddComponent<HeadIcon>();
    m_textName = Part<Text>("TextName");
    m_tsAniRing = Part("eff_ring_loop");
    m_tsAniWin = Part("winner");
    m_textWinnerMultiple = Part<Text>("winner_text");
    m_goComboAni = Part("combo/combo");
    m_goCleanTableAni = Part("combo/CleanTable");
    m_goRegame = GetNode().Find("regame");
    m_lossTip = Part("TX_tips")->AddComponent<GameResult_PlayerLossTip>();
    // Comes after the lookups, because Hide reaches into nearly all of these parts.
    Hide();
}

void Result_PlayerInfo::Hide() {
    BLD_Panel::Hide();
    m_textWinnerMultiple->GetNode().SetActive(false);
    m_goComboAni->SetActive(false);
    m_goCleanTableAni->SetActive(false);
    if (m_goRegame)
        m_goRegame->SetActive(false);
    m_lossTip->Hide();
    // Undoes the shift that SetWinMultiple may have made for the last game.
    MoveWinnerBadge(0);
}

void Result_PlayerInfo::SetPlayerInfo(const Handle<AG_PlayerNode>& playerNode, bool bIsWin, int iMaxComboNum) {
    Hide();
    if (!playerNode)
        return;
    // Has to be on before SetWinMultiple is called, which checks the badge together with its
    // parents.
    GetNode().SetActive(true);
    m_iNowUserID = playerNode->iUserID;
    m_headIcon->SetHeadIconInfo(playerNode->iUserID, playerNode->szShowUrl);
    m_textName->SetText(CommonMethod::GetHideNickName(playerNode->szNickName));
    m_tsAniRing->SetActive(bIsWin);
    m_tsAniWin->SetActive(bIsWin);
    StartRoutine(ShowComboAni(iMaxComboNum));
}

void Result_PlayerInfo::SetWinMultiple(std::uint64_t winMultiple) {
    // The badge counts as off when a parent is hidden, so a loser, a column without a player, and
    // a multiple of 0 or 1 all change nothing.
    if (!m_tsAniWin->IsActiveInHierarchy() || winMultiple <= 1)
        return;
    // The badge moves at once, and the text appears beside it 0.6 seconds later.
    MoveWinnerBadge(kWinnerBadgeBesideMultiple);
    StartRoutine(ShowWinnerMultiple(winMultiple));
}

void Result_PlayerInfo::SetPlayerRegame(int iUserID) {
    if (m_goRegame && iUserID == m_iNowUserID)
        m_goRegame->SetActive(true);
}

void Result_PlayerInfo::MoveWinnerBadge(float x) {
    // Only x changes; the height and depth set in the template are kept.
    const Vector3 position = m_tsAniWin->LocalPosition();
    m_tsAniWin->SetLocalPosition({x, position.y, position.z});
}

Routine Result_PlayerInfo::ShowWinnerMultiple(std::uint64_t winMultiple) {
    co_await Wait::Seconds(kWinMultipleDelaySeconds);
    m_textWinnerMultiple->SetText(fmt::format("x{}", winMultiple));
    m_textWinnerMultiple->GetNode().SetActive(true);
}

Routine Result_PlayerInfo::ShowComboAni(int iMaxComboNum) {
    co_await Wait::Seconds(kComboBadgeDelaySeconds);
    // Decided before the combo check can end the routine, so the clean-table mark does not depend
    // on the run counting as a combo.
    m_goCleanTableAni->SetActive(iMaxComboNum == PotRun::kCleanTable);
    if (!PotRun::IsCombo(iMaxComboNum))
        co_return;
    // A run of exactly kLong already takes the second background.
    const char* badge = iMaxComboNum < PotRun::kLong ? "8ball_combo_bg1" : "8ball_combo_bg2";
    CommonMethod::ChangeSpriteFromAssets(m_goComboAni->GetComponent<Image>(), badge, true);
    CommonMethod::ChangeSpriteFromAssets(m_goComboAni->Find<Image>("ImgNum"), PotRun::NumberSprite(iMaxComboNum), true);
    // Switched on last, after the background and the number have been changed for this run.
    m_goComboAni->SetActive(true);
}

} // namespace billiards
