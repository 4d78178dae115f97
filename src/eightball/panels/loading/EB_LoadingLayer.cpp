/*
 * Shows loading progress as a bar and a percentage. OnCreate finds the parts and leaves the layer
 * hidden until Show. SetProcess stores the progress and RefreshProcess draws it, both at once and
 * on each frame.
 */
#include "eightball/panels/loading/EB_LoadingLayer.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace billiards {

void EB_LoadingLayer::OnCreate() {
    Instance = this;
    m_textProcessPercent = Part<Text>("Text");
    m_imgProcess = Part<Image>("progressbar/bar");
    m_tsTextFirstTimeTip = GetNode().Find("TextTip");
    Hide();
}

void EB_LoadingLayer::Show() {
    GetNode().SetActive(true);
    if (m_tsTextFirstTimeTip)
        m_tsTextFirstTimeTip->SetActive(IsFirstTime);
    SetProcess(0);
}

void EB_LoadingLayer::SetProcess(float fProcess) {
    // An equal value is accepted silently. After 0.6, a report of 0.4 is logged and the bar stays
    // at 0.6.
    if (fProcess >= m_fProcessLoadRes)
        m_fProcessLoadRes = fProcess;
    else
        Log::Info("loading process err {0} > {1}", m_fProcessLoadRes, fProcess);
    RefreshProcess();
}

void EB_LoadingLayer::RefreshProcess() {
    // Limits only what is drawn; the stored progress may lie above 1.
    const float share = Clamp01(m_fProcessLoadRes);
    const float percent = share * 100;
    m_imgProcess->SetFillAmount(share);
    // The cast cuts off the fraction, so 0.999 shows as 99%, or as 99.9% on a first load.
    m_textProcessPercent->SetText(IsFirstTime ? fmt::format("{:.1f}%", percent)
                                              : fmt::format("{}%", static_cast<int>(percent)));
}

} // namespace billiards
