/*
 * Gives each of the six pages its buttons, hints and test of the player's try. The welcome, the
 * ball page and the farewell only bind buttons. The three practice pages also place their hints
 * for the screen, start a routine that moves the hand in a loop, and answer control events. The
 * stick page turns itself when the aim is right, while the two that end in a shot only accept or
 * refuse the release and stay up. The wheel page also draws a guide line on the table, which it
 * must hide itself.
 */
#include "eightball/panels/guide/GuidePages.h"

#include "engine/animation/tween/Tween.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "physics/PhysicsManager.h"
#include "resources/packs/AssetUtil.h"
#include "resources/screen/NodeScreenAdapter.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {
namespace {

// Game texts
constexpr int kTurnWheelText = 17;
constexpr int kTurnStickText = 20;
constexpr int kStickMissesText = 21;
constexpr int kWheelMissesText = 22;
constexpr int kNowShootText = 23;

// Shares of a long screen's spare room: hints on a control move with it, and tips half as far.
constexpr float kGuideControlShift = 0.33f;
constexpr float kGuideTipShift = 0.16f;

// A release at exactly this power is still refused; see AnswerPower.
constexpr float kFirstPracticePower = 0.2f;
constexpr float kSecondPracticePower = 0.3f;

// The hand's moves, in design units, degrees and seconds
constexpr float kHandPull = 250;
constexpr float kHandTurnFrom = 15;
constexpr float kHandTurnTo = -10;
constexpr float kHandMoveSeconds = 1.3f;
constexpr float kHandWheelReach = 130;
constexpr float kHandWheelSeconds = 0.8f;

constexpr int kPracticeBallId = 1;
/// From the practice ball to the corner pocket, and the slopes, z over x, that count as that.
constexpr Vector3 kPracticePotLine{1, 0, 0.3816f};
// The limits lie 0.0557 to either side of the pot line's slope of 0.3816, which allows angles from
// about 18.0 to 23.6 degrees from the x axis.
constexpr float kFlattestPracticePot = 0.3259f;
constexpr float kSteepestPracticePot = 0.4373f;
// Keeps the line just above the cloth, so that the two surfaces do not coincide.
constexpr float kGuideLineLift = 0.0005f;
constexpr float kGuideLineLength = 0.395f;

// Resumes the caller once the tween's duration has passed, so that moves can be awaited in turn.
// The tween is taken by value because SlideHand returns the routine after its own temporary is
// gone.
Routine PlayThrough(Tween tween) {
    tween.Play();
    co_await Wait::Seconds(tween.Duration());
}

// The target is relative to the hand's place at the time of the call, so repeated slides add up
// unless they cancel out or the caller resets the hand.
Routine SlideHand(Handle<Node> hand, float up, float seconds) {
    return PlayThrough(Tween::LocalMove(hand, hand->LocalPosition() + Vector3(0, up, 0), seconds).Eased(Ease::InOut));
}

// Each round takes 2.8 seconds: a pause of 0.3, growth along z for 2 and a pause of 0.5. The loop
// ends once the handle no longer holds a node.
Routine GrowGuideLine(Handle<Node> line) {
    while (line) {
        line->SetLocalScale({1, 1, 0});
        co_await PlayThrough(
            Tween::Pause(0.3f).Then(Tween::Scale(line, {1, 1, kGuideLineLength}, 2)).Then(Tween::Pause(0.5f)));
    }
}

// Judges the path of the ball that would be hit. Requiring x and z above zero picks the right
// quarter and also keeps the division from a zero x. A path of (0.8, 0, 0.3) has slope 0.375 and
// passes; (0.8, 0, 0.4) has 0.5 and fails.
bool IsAimedAtPocket(const AimHitInfo& aim) {
    const Vector3 path = aim.v3HitBallDir;
    if (aim.iAimHitType != AimHitInfo::kBall || path.x <= 0 || path.z <= 0)
        return false;
    const float slope = path.z / path.x;
    return slope >= kFlattestPracticePot && slope <= kSteepestPracticePot;
}

} // namespace

void IntroduceStep::OnCreate() {
    BindButton("BG/Btn_next", [this] { NextClicked(); });
}

// A tap on the ball and the button do the same, so the player can pass either way.
void BallTouchStep::OnCreate() {
    BindButton("Btn_ClickBall", [this] { NextClicked(); });
    BindButton("bg/Btn_next", [this] { NextClicked(); });
}

void PowerStep::OnCreate() {
    BindButton("bg/Btn_next", [this] { NextClicked(); });
}

// An accepted release does not turn the page here, unlike on the stick page: the shot has to run
// first.
bool PowerStep::CallBack_Event(std::string_view control, std::string_view event, float value) {
    return control == "power" && AnswerPower(event, value, kFirstPracticePower);
}

void PowerStep::OnStart() {
    NodeScreenAdapter::SetAdapterInfo(Part("mask/ImgMask"), NodeScreenAdapter::LEFT, kGuideControlShift);
    NodeScreenAdapter::SetAdapterInfo(Part("bg"), NodeScreenAdapter::LEFT, kGuideTipShift);
    NodeScreenAdapter::AddOffset(Part("finger"), NodeScreenAdapter::LEFT, kGuideControlShift);
    // Started last, because the routine takes the hand's place at that moment as its home.
    StartRoutine(Demonstrate());
}

Routine PowerStep::Demonstrate() const {
    const Handle<Node> hand = Part("finger");
    const Vector3 start = hand->LocalPosition();
    while (true) {
        co_await PressHand();
        co_await SlideHand(hand, -kHandPull, kHandMoveSeconds);
        co_await LiftHand();
        // The slide is relative, so without this reset the hand would sink another 250 units each
        // round.
        hand->SetLocalPosition(start);
    }
}

void StickMoveStep::OnCreate() {
    BindButton("bg/Btn_next", [this] { NextClicked(); });
}

void StickMoveStep::OnStart() {
    NodeScreenAdapter::SetAdapterInfo(Part("bg"), NodeScreenAdapter::LEFT, kGuideTipShift);
    NodeScreenAdapter::SetAdapterInfo(Part("finger"), NodeScreenAdapter::LEFT, kGuideControlShift);
    ShowTip(kTurnStickText);
    StartRoutine(Demonstrate());
}

// Answers only the press and the release of the stick. The release passes the page if the aim
// meets a ball, without checking which one; otherwise the tip comes back with the text for a miss.
bool StickMoveStep::CallBack_Event(std::string_view control, std::string_view event, float /*value*/) {
    if (control != "stick" || (event != "pointer_down" && event != "pointer_up"))
        return false;
    if (event == "pointer_down")
        HideHints();
    else if (PhysicsManager::Instance()->GetAimHitInfo().iAimHitType == AimHitInfo::kBall)
        GoNext();
    else
        ShowTip(kStickMissesText);
    return true;
}

Routine StickMoveStep::Demonstrate() const {
    const Handle<Node> hand = Part("finger");
    const Tween turn = Tween::Rotate(hand, {0, 0, kHandTurnTo}, kHandMoveSeconds).Eased(Ease::InOut);
    while (true) {
        // Back to 15 degrees before each press, so that every sweep to -10 covers the same arc.
        hand->SetLocalEulerAngles({0, 0, kHandTurnFrom});
        co_await PressHand();
        co_await PlayThrough(turn);
        co_await LiftHand();
    }
}

void WheelStep::OnCreate() {
    // The guide line hangs on the cue ball and not on this page, so it would stay in view after
    // the page is hidden.
    BindButton("bg/Btn_next", [this] {
        NextClicked();
        HideAimLine();
    });
}

void WheelStep::OnStart() {
    NodeScreenAdapter::SetAdapterInfo(Part("mask/ImgMask"), NodeScreenAdapter::RIGHT, kGuideControlShift);
    NodeScreenAdapter::AddOffset(Part("bg"), NodeScreenAdapter::RIGHT, kGuideTipShift);
    NodeScreenAdapter::AddOffset(Part("finger"), NodeScreenAdapter::RIGHT, kGuideControlShift);
    ShowTip(kTurnWheelText);
    SetShowAimLine();
    StartRoutine(Demonstrate());
}

// Works in two phases. Until the aim is accepted, only the wheel counts and the power slider is
// refused; afterwards only the slider counts, so the wheel can no longer spoil the aim.
bool WheelStep::CallBack_Event(std::string_view control, std::string_view event, float value) {
    if (_bWheelOK)
        return control == "power" && AnswerPower(event, value, kSecondPracticePower);
    if (control != "wheel")
        return false;
    if (event == "pointer_down") {
        HideHints();
        return true;
    }
    // The release is judged, yet still answered with false.
    if (event == "pointer_up")
        JudgeAim();
    return false;
}

void WheelStep::JudgeAim() {
    _bWheelOK = IsAimedAtPocket(PhysicsManager::Instance()->GetAimHitInfo());
    if (_bWheelOK) {
        // The tip crosses over to the slider's side.
        const Handle<Node> tip = Part("bg");
        const Vector3 place = tip->LocalPosition();
        // Mirrors the tip about its parent's origin: x of 300 becomes -300. This happens once,
        // since CallBack_Event stops calling JudgeAim after an accepted aim; a second run would
        // throw the tip back.
        tip->SetLocalPosition({-place.x, place.y, place.z});
        // The page's time up to the good aim. The accepted shot later sends a record of its own,
        // measured from the same start.
        RecordTime(EB_GuideLayer::Action::WheelAimed);
        HideAimLine();
    }
    ShowTip(_bWheelOK ? kNowShootText : kWheelMissesText);
}

void WheelStep::SetShowAimLine() {
    const auto physics = PhysicsManager::Instance();
    // The line is an extra: if the node cannot be had, the page works without it, and HideAimLine
    // checks for that.
    _goAimLine = AssetUtil::GetNode(AssetGroup::kScene, "BallAim_GuideLine");
    if (!_goAimLine)
        return;
    _goAimLine->SetParent(physics->GetBallByID(kCueBallId)->TargetBall());
    _goAimLine->SetName("AimGuideLine");
    _goAimLine->SetActive(true);

    // Starts beyond the practice ball, on the pocket's side. The pot line is not of unit length,
    // so the start lies about 1.07 radii from the ball's centre; the height is then replaced by
    // that of the cloth.
    Vector3 start =
        physics->GetBallByID(kPracticeBallId)->TargetBall()->Position() + kPracticePotLine * kPoolBallRadius;
    start.y = kPoolTable.clothHeight + kGuideLineLift;
    const Handle<Node> line = _goAimLine->Find("white_ball_reflect_line");
    line->SetPosition(start);
    // The angle is measured from backward, so an unturned line is taken to point that way.
    line->SetEulerAngles({0, SignedAngle(-Vector3::Forward(), kPracticePotLine, Vector3::Up()), 0});
    StartRoutine(GrowGuideLine(line));
}

void WheelStep::HideAimLine() const {
    if (_goAimLine)
        _goAimLine->SetActive(false);
}

// The hand presses once and is not lifted again. After 130 units down it swings 260 up and 260
// down, which cancel out, so it needs no reset.
Routine WheelStep::Demonstrate() const {
    const Handle<Node> hand = Part("finger");
    co_await PressHand();
    co_await SlideHand(hand, -kHandWheelReach, kHandWheelSeconds);
    while (true) {
        co_await SlideHand(hand, 2 * kHandWheelReach, 2 * kHandWheelSeconds);
        co_await SlideHand(hand, -2 * kHandWheelReach, 2 * kHandWheelSeconds);
    }
}

// Ends the guide directly. GoNext would ask for page 7, which ShowStep clamps to 6, and this page
// would only show again.
void EndStep::OnCreate() {
    BindButton("BG/Btn_next", [this] {
        BLD_SoundManage::PlayBtnSound();
        Guide().MarkGuideEnd();
    });
}

} // namespace billiards
