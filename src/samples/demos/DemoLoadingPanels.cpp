#include "samples/demos/DemoLoadingPanels.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "foundation/scene/TransformUtil.h"

#include <fmt/format.h>

namespace billiards::samples {

void DemoLoadingPanel::OnCreate() {
    m_textProcess = TransformUtil::getComponent<Text>(*this, "TextProcess");
    m_textProcess->SetText("0%");
    _Hide();
}

void DemoLoadingPanel::Show() {
    if (GetNode().IsActive())
        return;
    m_bWillHide = m_bWillDestoryWhenHide = false;
    m_fTimeBeginShow = Clock::RealTime();
    m_fProcessFromGame = 0;
    GetNode().SetActive(true);
    Refresh(0);
}

void DemoLoadingPanel::Hide(bool bDestory) {
    m_bWillDestoryWhenHide = bDestory;
    m_bWillHide = true;
    if (SecondsShown() >= m_minShowSeconds)
        _Hide();
}

void DemoLoadingPanel::_Hide() {
    GetNode().SetActive(false);
    if (m_bWillDestoryWhenHide)
        GetNode().Destroy();
}

void DemoLoadingPanel::OnFrame() {
    if (m_bWillHide && SecondsShown() >= m_minShowSeconds)
        _Hide();
    else
        Refresh(SecondsShown());
}

float DemoLoadingPanel::SecondsShown() const {
    return static_cast<float>(Clock::RealTime() - m_fTimeBeginShow);
}

int DemoLoadingPanel::PercentOf(float process) {
    return static_cast<int>(Clamp01(process) * 100);
}

void Demo_AS_LoadingPannel::OnCreate() {
    Instance = this;
    m_textInfo = TransformUtil::getComponent<Text>(*this, "TextInfo");
    DemoLoadingPanel::OnCreate();
}

void Demo_AS_LoadingPannel::OnEnable() {
    m_textInfo->SetText("loading : 当前场景 : " + World::Current().ActiveSceneName());
}

void Demo_AS_LoadingPannel::_SetProcess(float fProcess, float fTime) {
    m_textProcess->SetText(fmt::format("{}% ({:.1f})s", PercentOf(fProcess), fTime));
}

void Demo_LoadingPannel::OnCreate() {
    Instance = this;
    DemoLoadingPanel::OnCreate();
}

void Demo_LoadingPannel::_SetProcess(float fProcess) {
    m_textProcess->SetText(fmt::format("{}%", PercentOf(fProcess)));
}

} // namespace billiards::samples
