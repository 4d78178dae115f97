/*
 * Shows two seats while an opponent is awaited, counts the wait in seconds, then plays the versus
 * animation and tells MatchListener that the game starts. The animation needs both the end of the
 * screen's entry and the call to GameStart; whichever comes second runs BeginGameStart. The
 * matching sound follows the opponent's seat: filling it stops the sound, and emptying it starts
 * the sound again.
 */
#include "match/panels/matching/MatchLayer.h"

#include "engine/ui/Text.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "match/controller/MatchListener.h"
#include "match/panels/OpaqueBackdrop.h"
#include "match/state/MatchDefine.h"
#include "match/state/MatchTableItem.h"

#include <fmt/core.h>

namespace billiards {
namespace {

constexpr float kMatchingEntrySeconds = 1;
constexpr float kVersusSeconds = 3;

} // namespace

void MatchLayer::OnCreate() {
    m_selfInfo = Part("Self_Info")->AddComponent<Match_PlayerInfo>();
    m_otherInfo = Part("Other_Info")->AddComponent<Match_PlayerInfo>();
    Part("Backdrop")->AddComponent<OpaqueBackdrop>();
    m_btnQuit = Part("Btn_Back");
    m_goMatching = Part("Matching");
    m_textTime = Part<Text>("Matching/BgTime/TextTime");
    m_goVSAni = Part("vs");
    BindButton("Btn_Back", [this] { OnClick_Quit(); });
    KeepBackButtonAtEdge(m_btnQuit);
    m_soundMatching.Attach(GetNode(), true);
    m_soundMatching.SetClip("sound_8ball_matching");
    Hide();
}

void MatchLayer::Show() {
    if (IsShow())
        return;
    GetNode().SetActive(true);
    m_goMatching->SetActive(true);
    m_goVSAni->SetActive(false);
    m_btnQuit->SetActive(true);
    m_selfInfo->ClearPlayerInfo();
    m_otherInfo->ClearPlayerInfo();
    // Cleared before DoShowAni starts, because that routine and GameStart read these two flags to
    // settle which of them begins the versus animation.
    m_bAniShowEnd = false;
    m_bGameStart = false;
    SetTime(0);
    StartTimer(1, 0);
    StartRoutine(DoShowAni());
    m_soundMatching.Start();
}

void MatchLayer::SetTime(int iTime) {
    m_iMatchTime = iTime;
    // Minutes do not roll over into hours: 75 seconds read 01:15, and 3600 read 60:00.
    m_textTime->SetText(fmt::format("{:02}:{:02}", iTime / 60, iTime % 60));
}

// Gives null for a position that is neither of the two local ones, and the callers then do
// nothing.
Handle<Match_PlayerInfo> MatchLayer::SeatAt(int iLocalTablePos) const {
    if (iLocalTablePos == MatchTableItem::kOtherLocalPos)
        return m_otherInfo;
    return iLocalTablePos == MatchTableItem::kMyLocalPos ? m_selfInfo : nullptr;
}

void MatchLayer::AddPlayerNode(int iLocalTablePos) {
    const Handle<Match_PlayerInfo> seat = SeatAt(iLocalTablePos);
    // Show clears both seats, so a player put in before it would be lost.
    if (!seat || !IsShow())
        return;
    const Handle<AG_PlayerNode> player = MatchTableItem::Instance()->LocalPlayer<AG_PlayerNode>(iLocalTablePos);
    if (!player)
        return;
    seat->SetPlayerInfo(*player);
    if (seat == m_otherInfo)
        m_soundMatching.Stop();
}

void MatchLayer::RemovePlayerNode(int iLocalTablePos) {
    const Handle<Match_PlayerInfo> seat = SeatAt(iLocalTablePos);
    if (!seat)
        return;
    seat->ClearPlayerInfo();
    if (seat == m_otherInfo)
        m_soundMatching.Start();
}

void MatchLayer::GameStart() {
    // A hidden screen runs no steps, and the controller would hold its messages for ever.
    if (!IsShow()) {
        // Show empties the seats and resets m_bGameStart, so it has to come before the players are
        // put in and before the flag is set below.
        Show();
        AddPlayerNode(MatchTableItem::kMyLocalPos);
        AddPlayerNode(MatchTableItem::kOtherLocalPos);
    }
    // A repeated call ends here, so one showing cannot play the versus animation twice.
    if (std::exchange(m_bGameStart, true))
        return;
    m_btnQuit->SetActive(false);
    m_soundMatching.Stop();
    // If the start comes 0.4 seconds into the entry, nothing happens here, and DoShowAni goes on
    // with it once its full second is over.
    if (m_bAniShowEnd)
        BeginGameStart();
}

void MatchLayer::BeginGameStart() {
    m_goMatching->SetActive(false);
    StopTimer();
    StartRoutine(DoGameStartAni());
}

Routine MatchLayer::DoShowAni() {
    co_await Wait::Seconds(kMatchingEntrySeconds);
    m_bAniShowEnd = true;
    if (m_bGameStart)
        BeginGameStart();
}

Routine MatchLayer::DoGameStartAni() {
    BLD_SoundManage::PlayEffectSound("sound_8ball_matched");
    m_goVSAni->SetActive(true);
    co_await Wait::Seconds(kVersusSeconds);
    // Told only after the versus animation has had its three seconds.
    MatchListener::Instance->CallBack_GameStart();
}

void MatchLayer::OnClick_Quit() {
    if (m_bGameStart)
        return;
    PlayQuitSound();
    InsideMsgUtil::SendInsideMsg(MatchDefine::CLICK_QUIT);
}

} // namespace billiards
