/*
 * Runs the test overlay of a match: it measures frame rates, labels the test buttons and passes
 * the chosen modes on to physics, cameras and the cue ball. OnCreate registers the one live
 * instance as the overlay that physics and aiming ask for their settings, then wires the buttons
 * and brings the labels into line with the fields. OnStart applies quality, post-processing and
 * render mode and starts the frame windows, which OnFrame feeds and OnGui reads. Most buttons
 * change a field first and then refresh, because the refresh reads that field.
 */
#include "samples/devtools/TestScript.h"

#include "eightball/protocol/EB_SendMsg.h"
#include "engine/core/Clock.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/QualityManage.h"
#include "match/view3d/Scene3D.h"
#include "match/view3d/WhiteBall3D.h"
#include "physics/PhysicsManager.h"
#include "samples/devtools/DeviceReport.h"
#include "shell/config/AgentProfiles.h"

#include <array>
#include <cmath>
#include <span>

namespace billiards::samples {
namespace {

constexpr std::array kTraceLabels{"球滚动轨迹\n默认", "球滚动轨迹\n简化", "球滚动轨迹\n详细"};
constexpr std::array kPostProcessingLabels{"后处理\n无", "后处理\nFXAA", "后处理\nSMAA-LOW", "后处理\nSMAA-MID",
                                           "后处理\nSMAA-HIGH"};
constexpr const char* kRenderModeKey = "mode";
constexpr int kRenderModeCount = 2;

using ModeLabels = std::span<const char* const>;

/// A mode that has no label counts as the first.
int KnownMode(ModeLabels labels, int mode) {
    return mode >= 0 && mode < std::ssize(labels) ? mode : 0;
}

// Wraps through KnownMode: with three labels, mode 2 becomes 3, which has no label and so gives 0.
int NextMode(ModeLabels labels, int mode) {
    return KnownMode(labels, mode + 1);
}

// Seconds become the 100 ns ticks that FrameRateWindow expects: 1.5 s gives 15,000,000.
std::int64_t RealTimeTicks() {
    return std::llround(Clock::RealTime() * FrameRateWindow::kTicksPerSecond);
}

// A step of 1 switches between 0 and 1. A step of 0 stores the current mode again, brought below
// the count: a stored 5 becomes 1.
void StepRenderMode(int steps) {
    Preferences::SetInt(kRenderModeKey, (Preferences::GetInt(kRenderModeKey) + steps) % kRenderModeCount);
    Preferences::Save();
}

void OnClick_ChangeURPMode() {
    StepRenderMode(1);
}

// Like the two handlers below, it does nothing while there is no message sender.
void OnClick_HIT() {
    if (const auto sender = EB_SendMsg::GetInstance())
        sender->TestSendHitBall();
}

void OnClick_GameEnd() {
    if (const auto sender = EB_SendMsg::GetInstance())
        sender->TestSendGameEnd();
}

void OnClick_Leave() {
    if (const auto sender = EB_SendMsg::GetInstance())
        sender->SendLeaveTableReq(0);
}

} // namespace

void TestScript::Describe(Fields& fields) {
    fields.Add("TestType", TestType);
    fields.Add("LongAimLine", LongAimLine);
    fields.Add("m_bIsShowTestInfo", m_bIsShowTestInfo);
    fields.Add("m_iPostProcessingType", m_iPostProcessingType);
    fields.Add("m_goTestInfoRoot", m_goTestInfoRoot);
    fields.Add("m_textOfTestBtn", m_textOfTestBtn);
    fields.Add("m_textOfTestType", m_textOfTestType);
    fields.Add("m_textOfQuality", m_textOfQuality);
    fields.Add("m_textOfAimLine", m_textOfAimLine);
    fields.Add("m_textOfPost", m_textOfPost);
    fields.Add("m_textShootInfo", m_textShootInfo);
}

void TestScript::OnCreate() {
    // Leaves before anything is registered, so a second overlay does not take the place of the
    // first.
    if (!AgentProfiles::IsTest() || IsHaveInstance()) {
        GetNode().SetActive(false);
        GetNode().Destroy();
        return;
    }
    m_pInstance = this;
    // Both overlays are registered before SetTestType below asks physics to draw the traces.
    AimOverlay::Instance = this;
    PhysicsManager::SetOverlay(this);
    Overlay::Get().onGui.Add(this, [this](Gui& gui) { OnGui(gui); });
    BindButtons();
    SetShowTestInfo(m_bIsShowTestInfo);
    SetTestType(TestType);
    RefreshAimLine();
}

void TestScript::BindButtons() {
    // The names are a contract with the scene: each must belong to a descendant that carries a
    // Button.
    const auto onClick = [this](std::string_view name) -> Event<>& {
        return GetNode().FindDescendant(name)->GetComponent<Button>()->onClick;
    };
    onClick("Btn_TestInfo").Add(this, &TestScript::OnClick_ChangeShowTestInfo);
    onClick("Btn_TestType").Add(this, &TestScript::OnClick_ChangeTestType);
    onClick("Btn_Quality").Add(this, &TestScript::OnClick_ChangeQuality);
    onClick("Btn_Post").Add(this, &TestScript::OnClick_PostProcessing);
    onClick("Btn_AimLine").Add(this, &TestScript::OnClick_ChangeAimLine);
    onClick("Btn_RenderMode").Add(this, OnClick_ChangeURPMode);
    onClick("Btn_TestHit").Add(this, OnClick_HIT);
    onClick("Btn_TestEnd").Add(this, OnClick_GameEnd);
    onClick("Btn_TestLeave").Add(this, OnClick_Leave);
}

void TestScript::OnStart() {
    // Steps by 0, which keeps the level but applies it and fills in the label.
    ChangeQuality(0);
    RefreshPostProcessing();
    // A window starts at tick 0 by default. Without a restart, a first frame at 20 s would end a
    // stretch of 20 s with one frame in it and report a rate of 0.
    m_second.Restart(RealTimeTicks());
    m_tenthOfSecond.Restart(RealTimeTicks());
    StepRenderMode(0);
    LogDeviceReport();
}

void TestScript::OnFrame() {
    // Both windows count every frame and differ only in length. For the short one, 7 frames in
    // 0.11 s give 70,000,000 / 1,100,000, shown as 63.
    m_second.CountFrame(RealTimeTicks());
    m_tenthOfSecond.CountFrame(RealTimeTicks());
}

void TestScript::OnGui(Gui& gui) const {
    // The upper label averages over about a second and the lower one over about a tenth, so the
    // lower one shows short drops sooner. Each reads 0 until its first stretch has ended.
    gui.Label({50, 90, 100, 100}, fmt::format("FPS:{}", m_second.FramesPerSecond()));
    gui.Label({50, 120, 100, 100}, fmt::format("FPS:{}", m_tenthOfSecond.FramesPerSecond()));
}

void TestScript::SetShowTestInfo(bool bShow) {
    m_bIsShowTestInfo = bShow;
    m_goTestInfoRoot->SetActive(bShow);
    m_textOfTestBtn->SetText(bShow ? "测试信息\n隐藏" : "测试信息\n显示");
}

// TestType is a public field that can hold any number, so it is brought into the range of the
// labels before the cast.
TraceType TestScript::GetTraceType() const {
    return static_cast<TraceType>(KnownMode(kTraceLabels, TestType));
}

void TestScript::SetTestType(int iType) {
    // Stored before the redraw, since GetTraceType answers from this field.
    TestType = iType;
    m_textOfTestType->SetText(kTraceLabels[KnownMode(kTraceLabels, iType)]);
    if (const auto physics = PhysicsManager::Instance())
        physics->DrawTraceLine();
}

void TestScript::OnClick_ChangeTestType() {
    SetTestType(NextMode(kTraceLabels, TestType));
}

void TestScript::ChangeQuality(int iAddLevel) {
    const auto quality = QualityManage::Instance();
    if (!quality)
        return;
    quality->ChangeQuality(iAddLevel);
    // The level is read back after the step, so the label shows what the manager settled on. With
    // no manager the label stays as it was.
    m_textOfQuality->SetText(fmt::format("画质等级\n{0}", QualityManage::NameOf(quality->CurQualityLevel())));
}

void TestScript::RefreshPostProcessing() {
    const auto cameras = CameraController::Instance();
    if (!cameras)
        return;
    m_textOfPost->SetText(kPostProcessingLabels[KnownMode(kPostProcessingLabels, m_iPostProcessingType)]);
    cameras->SetPostProcessingType(m_iPostProcessingType);
}

void TestScript::OnClick_PostProcessing() {
    // The choice advances even while there is no camera controller; the label and the cameras
    // follow at the next refresh that finds one.
    m_iPostProcessingType = NextMode(kPostProcessingLabels, m_iPostProcessingType);
    RefreshPostProcessing();
}

void TestScript::RefreshAimLine() {
    m_textOfAimLine->SetText(LongAimLine ? "瞄准线\n长" : "瞄准线\n短");
}

void TestScript::OnClick_ChangeAimLine() {
    // Switched before the cue ball refreshes its line, because IsLongAimLine answers from this
    // field.
    LongAimLine = !LongAimLine;
    RefreshAimLine();
    const auto scene = Scene3D::Instance();
    // With no scene or no cue ball, the setting and its label still change and only the redraw is
    // left out.
    if (const auto cueBall = scene ? scene->GetTable()->GetWhiteBall() : nullptr)
        cueBall->RefreshAimLine();
}

} // namespace billiards::samples
