/*
 * Leads from the end of a game to its result panel. With a banner text, the banner comes first and
 * the timer opens the panel after two seconds; without one, the panel opens at once. Level-up and
 * regame news that comes too early is stored, and ShowGameResult passes it on.
 */
#include "match/panels/result/GameResultManage.h"

#include "engine/ui/Image.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "match/panels/PanelParts.h"
#include "match/panels/banners/AniGameTip.h"
#include "match/panels/result/GameOutcome.h"
#include "match/state/MatchDefine.h"

namespace billiards {
namespace {

constexpr float kEndTipSeconds = 2;
/// Design units.
constexpr Vector3 kEndTipLift{0, 110, 0};
constexpr Vector2 kResultBlockerSize{1600, 1600};

} // namespace

void GameResultManage::OnCreate() {
    AddTouchBlocker();
    const Handle<Node> tip = PlaceTemplateCopy(AniGameTip::kTemplate, GetNode(), "GameResult_EndTip");
    tip->SetLocalPosition(kEndTipLift);
    m_gameEndAniTip = tip->AddComponent<AniGameTip>();
    m_gameResultLayer = AddPanel(*PlaceTemplateCopy("8ball_Gameresult_Layer", GetNode(), "GameResult_Layer"));
    Hide();
}

void GameResultManage::AddTouchBlocker() {
    const Handle<Node> blocker = Node::Create("dis_touch_layer", &GetNode());
    blocker->SetLayer(GetNode().Layer());
    blocker->SetSize(kResultBlockerSize);
    // Fully transparent: the image is there for its area and not to be seen.
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
}

void GameResultManage::Show() {
    if (IsShow())
        return;
    // Read while the screen is still hidden, so a failure here leaves it hidden.
    const std::string reason = m_gameResultLayer->ReadOutcome().bannerText;
    GetNode().SetActive(true);
    if (reason.empty()) {
        ShowGameResult();
        return;
    }
    m_gameEndAniTip->ShowAniTip(reason, kEndTipSeconds, "end_type", true);
    StartTimer(kEndTipSeconds);
}

void GameResultManage::Hide() {
    BLD_Panel::Hide();
    // Drops news that was never passed on, so it cannot turn up in the next game's result.
    m_levelUpMsg.reset();
    m_dicUserRegameInfo.clear();
    m_gameEndAniTip->Hide();
    m_gameResultLayer->Hide();
}

void GameResultManage::ShowGameResult() {
    // Must come first, because opening the panel clears its award and resets both columns.
    m_gameResultLayer->Show();
    // The exchange empties the store as it hands the message over, so it is not passed on twice.
    if (const std::optional<Bytes> levelUp = std::exchange(m_levelUpMsg, std::nullopt))
        m_gameResultLayer->ShowLevelUp(*levelUp);
    for (const auto& [seat, user] : std::exchange(m_dicUserRegameInfo, {}))
        m_gameResultLayer->SetPlayerRegame(seat, user);
    InsideMsgUtil::SendInsideMsg(MatchDefine::GAME_RESULT_REAL_SHOW);
}

void GameResultManage::ShowLevelUp(ByteView pMsg) {
    if (m_gameResultLayer->IsShow())
        m_gameResultLayer->ShowLevelUp(pMsg);
    else
        m_levelUpMsg.emplace(pMsg.begin(), pMsg.end());
}

void GameResultManage::SetPlayerRegame(int iLocalTablePos, int iUserID) {
    if (m_gameResultLayer->IsShow())
        m_gameResultLayer->SetPlayerRegame(iLocalTablePos, iUserID);
    else
        m_dicUserRegameInfo[iLocalTablePos] = iUserID;
}

} // namespace billiards
