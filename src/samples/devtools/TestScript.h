#pragma once

#include "engine/overlay/Gui.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "match/view3d/Aim3D.h"
#include "physics/driver/PhysicsClient.h"
#include "samples/devtools/FrameRateWindow.h"

namespace billiards::samples {

/// The developer overlay of a match: frame rates, shot statistics and a row of test buttons. Outside the test
/// configuration, or beside another one, it destroys its node.
class TestScript final : public Component, public PhysicsOverlay, public AimOverlay {
public:
    /// The balls' traces, as a TraceType.
    int TestType = 0;
    bool LongAimLine = false;

    static bool IsHaveInstance() { return bool(m_pInstance); }
    static Handle<TestScript> Instance() { return m_pInstance; }

    void SetShowTestInfo(bool bShow);
    /// Draws the traces of the last shot again.
    void SetTestType(int iType);
    /// Steps the drawing quality; 0 applies it again.
    void ChangeQuality(int iAddLevel);

    void ShowShootInfo(const std::string& text) override { m_textShootInfo->SetText(text); }
    TraceType GetTraceType() const override;
    bool IsLongAimLine() const override { return LongAimLine; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void BindButtons();
    void RefreshAimLine();
    void RefreshPostProcessing();
    void OnGui(Gui& gui) const;

    void OnClick_ChangeShowTestInfo() { SetShowTestInfo(!m_bIsShowTestInfo); }
    void OnClick_ChangeTestType();
    void OnClick_ChangeQuality() { ChangeQuality(1); }
    void OnClick_PostProcessing();
    void OnClick_ChangeAimLine();

    static inline Handle<TestScript> m_pInstance;

    bool m_bIsShowTestInfo = false;
    int m_iPostProcessingType = 0;
    Handle<Node> m_goTestInfoRoot;
    Handle<Text> m_textOfTestBtn;
    Handle<Text> m_textOfTestType;
    Handle<Text> m_textOfQuality;
    Handle<Text> m_textOfAimLine;
    Handle<Text> m_textOfPost;
    Handle<Text> m_textShootInfo;
    FrameRateWindow m_second{FrameRateWindow::kTicksPerSecond};
    FrameRateWindow m_tenthOfSecond{FrameRateWindow::kTicksPerSecond / 10};
};

} // namespace billiards::samples
