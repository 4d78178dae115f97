#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/Engine.h"

#include <vector>

// Developer panels for the snooker table. On any other table their controls do nothing.
namespace billiards::samples {

/// Tunes the balls' drag, angular drag and stop speed while a match runs.
class TestPhysicsMenchanics final : public Component {
public:
    /// Opens the sliders, at the table's current values, or closes them.
    void OnClickBtnSwitch();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Handle<Button> m_btnSwitch;
    Handle<Node> m_goSlider;
    /// One of each for every value, in the order above.
    std::vector<Handle<Slider>> m_sliders;
    std::vector<Handle<Text>> m_labels;
};

/// A button that opens a row of balls, the first six of which are the colours from yellow to black.
class ColourPicker : public Component {
public:
    void OnClick_OpenColorLayer() { m_goColorLayer->SetActive(!m_goColorLayer->IsActive()); }

    void Describe(Fields& fields) override;
    void OnStart() override;

protected:
    virtual void OnColourPicked(int iBallID) = 0;

    Handle<Button> m_btnColorLayer;
    Handle<Node> m_goColorLayer;
    std::vector<Handle<Button>> m_btnColorBalls;
};

/// Puts any ball into the tester's hand; the seventh button stands for the reds. Outside the test configuration it
/// destroys its node.
class TestChangeColorBallPosition final : public ColourPicker {
public:
    void OnClick_ChangeColorBallPosition(int iBallID);

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void OnColourPicked(int iBallID) override { OnClick_ChangeColorBallPosition(iBallID); }
    void PickRed();
    void PickCueBall();

    Handle<Button> m_btnResetWhiteBall;
};

/// Puts a colour back on its spot, or else on the first free spot of a higher colour, or else on the centre line.
class TestColorBallReset final : public ColourPicker {
public:
    static void OnClick_ResetColorBall(int iColorBallID);

private:
    void OnColourPicked(int iBallID) override { OnClick_ResetColorBall(iBallID); }
};

/// Logs where its node stands.
class TestBallPosition final : public Component {
public:
    void OnStart() override;
};

} // namespace billiards::samples
