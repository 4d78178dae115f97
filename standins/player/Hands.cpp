#include "standins/player/Hands.h"

#include "engine/app/Finger.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenPoints.h"
#include "physics/PhysicsManager.h"

#include <algorithm>

namespace billiards::player {
namespace {

constexpr const char* kStick = "StickNode";
constexpr const char* kSlider = "ShootControl/Power";
constexpr const char* kSpinButton = "ShootControl/Btn_SetBallSide";
constexpr const char* kSpinLayer = "BallSide_Layer";
constexpr const char* kBallHandle = "BallMoveTouchLayer/BallMoveTouchPanel";

/// In the slider's own units: where a touch gives no power, and how far below that it gives all.
constexpr float kSliderRestY = 165;
constexpr float kSliderLength = 330;
/// In the spin layer's units: from the middle of its ball to where a spin radius of 1 would be shown.
constexpr float kSpinReach = 210 * 1.17f;

constexpr float kArcRadiusOfScreenHeight = 0.2f;
constexpr float kArcDegreesPerFrame = 5;
/// The stick follows the finger by this share of its angle, until a drag has shown otherwise.
constexpr float kUsualAimGain = 0.5f;
constexpr float kAimToleranceDegrees = 0.01f;
constexpr int kMostAimCorrections = 8;

Routine UntilFingerRests() {
    while (Finger::Get().IsBusy())
        co_await Wait::NextFrame();
}

Vector3 CueBallPosition() {
    return PhysicsManager::Instance()->Table().CueBall().Position();
}

Vector2 OnScreen(Vector3 place) {
    return Camera::Main()->WorldToScreenPoint(place).XY();
}

Vector2 Towards(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

/// What is left to turn; nothing once the stick is gone.
float AimErrorTo(float yaw) {
    const Handle<Node> stick = Finger::FindShown(kStick);
    return stick ? DeltaAngle(YawBetween(stick->Position(), CueBallPosition()), yaw) : 0;
}

} // namespace

/// A finger on a circle round the cue ball.
class Arc {
public:
    /// It presses on the side of the screen's middle, where no panel lies.
    Arc() : m_centre(OnScreen(CueBallPosition())) {
        const Vector2 inwards = Screen::Size() / 2 - m_centre;
        m_angle = std::atan2(inwards.y, inwards.x) * kRadToDeg;
        Finger::Get().Press(Point());
    }

    /// Clockwise.
    void Sweep(float degrees) {
        const int frames = static_cast<int>(std::abs(degrees) / kArcDegreesPerFrame) + 1;
        for (int frame = 0; frame < frames; ++frame) {
            m_angle -= degrees / static_cast<float>(frames);
            Finger::Get().MoveTo(Point(), 0);
        }
    }

private:
    Vector2 Point() const {
        return m_centre + Towards(m_angle) * (kArcRadiusOfScreenHeight * static_cast<float>(Screen::Height()));
    }

    Vector2 m_centre;
    float m_angle = 0;
};

bool MayShoot() {
    return Finger::FindShown(kSlider) && Finger::FindShown(kStick);
}

bool HasBallInHand() {
    return static_cast<bool>(Finger::FindShown(kBallHandle));
}

Routine TapNode(std::string_view path) {
    if (const Handle<Node> node = Finger::FindShown(path))
        Finger::Get().Tap(*node);
    co_await UntilFingerRests();
}

Routine CarryCueBallTo(Vector3 place) {
    const Vector2 from = OnScreen(CueBallPosition());
    Finger::Get().Drag(from, OnScreen(place), 0.6f);
    co_await UntilFingerRests();
}

Routine ChooseSpin(SpinPoint spin) {
    if (spin.radiusPercent == 0 || !MayShoot())
        co_return;
    co_await TapNode(kSpinButton);
    co_await Wait::Seconds(0.4f);
    const Handle<Node> layer = Finger::FindShown(kSpinLayer);
    if (!layer)
        co_return;
    const Node& face = *layer;
    Finger& finger = Finger::Get();
    finger.Tap(LocalPointToScreenPoint(face, Towards(spin.angle) * (spin.radiusPercent * kSpinReach)));
    // Beside the ball, which closes the layer.
    finger.Tap(LocalPointToScreenPoint(face, {1.5f * kSpinReach, 0}));
    co_await UntilFingerRests();
}

Routine TurnStickTo(float yaw) {
    if (!MayShoot())
        co_return;
    Arc arc;
    // Past the drag threshold, so that even the smallest correction counts.
    arc.Sweep(2 * kArcDegreesPerFrame);
    co_await UntilFingerRests();
    float gain = kUsualAimGain;
    for (int correction = 0; correction < kMostAimCorrections; ++correction) {
        const float error = AimErrorTo(yaw);
        if (std::abs(error) < kAimToleranceDegrees)
            break;
        arc.Sweep(error / gain);
        co_await UntilFingerRests();
        gain = std::clamp(gain * (error - AimErrorTo(yaw)) / error, kUsualAimGain / 2, kUsualAimGain * 2);
    }
    Finger::Get().Release();
    co_await UntilFingerRests();
}

Routine PullAndRelease(float power) {
    if (!MayShoot())
        co_return;
    const Node& slider = *Finger::FindShown(kSlider);
    Finger::Get().Drag(LocalPointToScreenPoint(slider, {0, kSliderRestY}),
                       LocalPointToScreenPoint(slider, {0, kSliderRestY - kSliderLength * power}));
    co_await UntilFingerRests();
}

} // namespace billiards::player
