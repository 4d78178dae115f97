#pragma once

#include "engine/scene/Event.h"
#include "lobby/kit/BLD_Panel.h"
#include "match/controller/MatchGuide.h"

#include <array>

namespace billiards {

class TeachStep;

/// The six pages that teach a new player to aim and shoot on a practice table, before the network starts.
class EB_GuideLayer final : public BLD_Panel, public MatchGuide {
public:
    static constexpr int GUIDE_MAX_STEP = 6;

    /// What a statistics record says of the current page.
    enum class Action { Shown = 1, WheelAimed = 2, Passed = 10, Skipped = 99 };

    /// A page, from 1, is about to show: the controller lays out the table for it.
    Event<int> onShowStep;
    /// Finished or skipped: the controller clears the table and the scene starts the network. The guide is no longer
    /// showing by then, and its node is destroyed with the frame.
    Event<> onEnd;

    static bool IsNeedShowGuide();

    /// Begins at the first page, or at the stick's if the player has been that far.
    void Show() override;
    void Hide() override { BLD_Panel::Hide(); }
    void ShowStep(int step);
    void ShowNextStep() override;
    bool CallBack_Event(std::string_view control, std::string_view event, float value) override;
    void MarkGuideEnd();
    void SkipClicked();
    void Record(Action action, const std::string& text = {}) const;

    void OnCreate() override;

private:
    static void MarkGuideStep(int step);

    int _currentStep = 1;
    std::array<Handle<TeachStep>, GUIDE_MAX_STEP> _steps;
};

} // namespace billiards
