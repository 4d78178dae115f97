#pragma once

#include "lobby/kit/BLD_Panel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace billiards {

/// A plain loading screen that a template may carry: a bar, a percentage and a tip for the first load.
class EB_LoadingLayer final : public BLD_Panel {
public:
    /// The one created last, while it lives.
    static inline Handle<EB_LoadingLayer> Instance;
    /// Shows the tip, and the percentage with a decimal place.
    bool IsFirstTime = false;

    void Show();
    /// From 0 to 1. The progress only rises; a lower value is logged.
    void SetProcess(float fProcess);
    void RefreshProcess();

    void OnCreate() override;
    void OnFrame() override { RefreshProcess(); }

private:
    Handle<Text> m_textProcessPercent;
    Handle<Image> m_imgProcess;
    /// A template may do without it.
    Handle<Node> m_tsTextFirstTimeTip;
    float m_fProcessLoadRes = 0;
};

} // namespace billiards
