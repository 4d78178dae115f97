#pragma once

#include "eightball/panels/guide/EB_GuideLayer.h"

namespace billiards {

/// A page of the guide, on a child of the guide's node.
class TeachStep : public BLD_Panel {
public:
    void Show();
    /// See MatchGuide. A page refuses whatever it does not teach.
    virtual bool CallBack_Event(std::string_view /*control*/, std::string_view /*event*/, float /*value*/) {
        return false;
    }
    virtual void CallBackWhenGuideEnded() {}

protected:
    EB_GuideLayer& Guide() const { return *GetNode().GetComponentInParent<EB_GuideLayer>(); }
    /// Sends a record with the seconds for which the page has been showing.
    void RecordTime(EB_GuideLayer::Action action) const;
    void GoNext() const;
    void NextClicked() const;

private:
    double TimeBeginShow = 0;
};

/// A page on which a hand shows how to work a control, with a tip beside it and perhaps a mask around the control.
class PracticeStep : public TeachStep {
protected:
    /// Clears the view for the player's own try.
    void HideHints() const;
    void ShowTip(int gameText) const;
    /// Answers an event of the power slider: a release shoots only with more than this power.
    bool AnswerPower(std::string_view event, float power, float weakestRefused) const;

    /// The hand waits, presses and holds.
    Routine PressHand() const;
    /// It lets go and rests.
    Routine LiftHand() const;

private:
    void PlayHand(const char* hand, const char* ring) const;
};

} // namespace billiards
