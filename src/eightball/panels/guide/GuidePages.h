#pragma once

#include "eightball/panels/guide/TeachStep.h"

namespace billiards {

/// Page 1: a welcome.
class IntroduceStep final : public TeachStep {
public:
    void OnCreate() override;
};

/// Page 2: tap a ball to aim at it.
class BallTouchStep final : public TeachStep {
public:
    void OnCreate() override;
};

/// Page 3: pull the slider and let go. The page ends when the shot has come to rest.
class PowerStep final : public PracticeStep {
public:
    bool CallBack_Event(std::string_view control, std::string_view event, float value) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Demonstrate() const;
};

/// Page 4: turn the stick until it points at the ball.
class StickMoveStep final : public PracticeStep {
public:
    bool CallBack_Event(std::string_view control, std::string_view event, float value) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Demonstrate() const;
};

/// Page 5: line up the pot with the wheel, and then shoot.
class WheelStep final : public PracticeStep {
public:
    bool CallBack_Event(std::string_view control, std::string_view event, float value) override;
    void CallBackWhenGuideEnded() override { HideAimLine(); }
    void OnCreate() override;
    void OnStart() override;

private:
    void JudgeAim();
    void SetShowAimLine();
    void HideAimLine() const;
    Routine Demonstrate() const;

    bool _bWheelOK = false;
    Handle<Node> _goAimLine;
};

/// Page 6: a farewell.
class EndStep final : public TeachStep {
public:
    void OnCreate() override;
};

} // namespace billiards
