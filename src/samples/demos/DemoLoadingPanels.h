#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

#include <algorithm>

namespace billiards::samples {

/// A loading screen that stays for a minimum of time once it is shown.
class DemoLoadingPanel : public Component {
public:
    /// 0 to 1.
    float m_fProcessFromGame = 0;

    /// Does nothing while it is shown.
    void Show();
    /// Now, or as soon as the minimum time has passed.
    void Hide(bool bDestory);
    void SetProcess(float fProcess) { m_fProcessFromGame = fProcess; }
    /// Now.
    void _Hide();

    void OnCreate() override;
    void OnFrame() override;

protected:
    explicit DemoLoadingPanel(float minShowSeconds) : m_minShowSeconds(minShowSeconds) {}

    /// Brings the texts up to date.
    virtual void Refresh(float secondsShown) = 0;
    static int PercentOf(float process);

    Handle<Text> m_textProcess;

private:
    float SecondsShown() const;

    float m_minShowSeconds;
    double m_fTimeBeginShow = 0;
    bool m_bWillHide = false;
    bool m_bWillDestoryWhenHide = false;
};

/// The alone-scene demos' loading screen, which names the scene and counts the seconds.
class Demo_AS_LoadingPannel final : public DemoLoadingPanel {
public:
    static constexpr float MIN_SHOW_TIME = 2;
    static inline Handle<Demo_AS_LoadingPannel> Instance;

    Demo_AS_LoadingPannel() : DemoLoadingPanel(MIN_SHOW_TIME) {}

    void _SetProcess(float fProcess, float fTime);
    void OnCreate() override;
    void OnEnable() override;

private:
    void Refresh(float secondsShown) override { _SetProcess(m_fProcessFromGame, secondsShown); }

    Handle<Text> m_textInfo;
};

/// The script-start demo's loading screen, whose percentage rises by at most 100 a second.
class Demo_LoadingPannel final : public DemoLoadingPanel {
public:
    static constexpr float MIN_SHOW_TIME = 1;
    static inline Handle<Demo_LoadingPannel> Instance;

    Demo_LoadingPannel() : DemoLoadingPanel(MIN_SHOW_TIME) {}

    void _SetProcess(float fProcess);
    void OnCreate() override;

private:
    void Refresh(float secondsShown) override { _SetProcess(std::min(secondsShown, m_fProcessFromGame)); }
};

} // namespace billiards::samples
