#include "samples/demos/DemoMainPanels.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/util/EnumUtils.h"
#include "foundation/util/Tools.h"
#include "samples/demos/DemoMediators.h"
#include "samples/demos/Demo_AS_GameScene.h"
#include "samples/demos/Demo_GameScene.h"
#include "shell/data/GameDefine.h"
#include "shell/data/GlobeData.h"
#include "shell/host/HostRecords.h"

#include <fmt/format.h>

namespace billiards::samples {
namespace {

struct DemoLayout {
    Vector2 safeArea;
    Vector3 quitButton;
    Vector3 changeSceneButton;
};

const DemoLayout& DemoLayoutFor(bool isLandscape) {
    static constexpr DemoLayout kLying{{1280, 720}, {590, 335, 0}, {0, -300, 0}};
    static constexpr DemoLayout kUpright{{720, 1280}, {310, 615, 0}, {0, -600, 0}};
    return isLandscape ? kLying : kUpright;
}

const char* OrientationWord(bool isLandscape) {
    return isLandscape ? "横屏" : "竖屏";
}

std::string OpeningLines() {
    const int gameId = GlobeData::GetInstance().m_pKinetUserLoginData.iGameID;
    const auto label = EnumLabelAttribute::GetEnumLabel(static_cast<GameDefine::GameIdEnum>(gameId));
    return fmt::format("此为 样例测试游戏\n\n当前游戏 : {0} ( {1} )\n", gameId, label.value_or(""));
}

std::string ScreenOrientationLine() {
    return fmt::format("屏幕方向 : {0}\n", OrientationWord(!Screen::IsPortrait()));
}

std::string GameOrientationLine(bool isLandscape) {
    return fmt::format("游戏方向 : {0}\n", OrientationWord(isLandscape));
}

std::string GameServerLine() {
    const KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
    if (login.iServerIP == 0)
        return {};
    return fmt::format("连接服务器 : {0}:{1} ({2}:{3})\n", Tools::GetStrIP(login.iServerIP),
                       static_cast<unsigned>(login.iServerPort), Tools::GetStrIP(login.iServerIP2),
                       static_cast<unsigned>(login.iServerPort2));
}

} // namespace

void DemoMainPanel::Describe(Fields& fields) {
    fields.Add("m_btnQuit", m_btnQuit);
    fields.Add("m_imgSafeArea", m_imgSafeArea);
    fields.Add("m_textInfo", m_textInfo);
}

void DemoMainPanel::OnCreate() {
    m_btnQuit->onClick.Add(this, OnClick_Quit);
}

void DemoMainPanel::OnClick_Quit() {
    InsideMsgUtil::SendInsideMsg(GameDefine::EXIT);
}

void DemoMainPanel::LayOut(bool isLandscape) {
    const DemoLayout& layout = DemoLayoutFor(isLandscape);
    m_imgSafeArea->GetNode().SetSize(layout.safeArea);
    m_btnQuit->GetNode().SetLocalPosition(layout.quitButton);
}

void Demo_AS_MainPannel::Describe(Fields& fields) {
    DemoMainPanel::Describe(fields);
    fields.Add("m_btnChangeScene", m_btnChangeScene);
}

void Demo_AS_MainPannel::OnStart() {
    m_btnChangeScene->onClick.Add(this, OnClick_ChangeScene);
    m_strText = OpeningLines() + "当前场景 : " + World::Current().ActiveSceneName() + "\n" + ScreenOrientationLine() +
                GameServerLine();
    SetIsGameLandspace(m_bIsGameLandspace);
}

void Demo_AS_MainPannel::SetIsGameLandspace(bool bLandSpace) {
    m_bIsGameLandspace = bLandSpace;
    LayOut(bLandSpace);
    m_btnChangeScene->GetNode().SetLocalPosition(DemoLayoutFor(bLandSpace).changeSceneButton);
    m_textInfo->SetText(m_strText + GameOrientationLine(bLandSpace));
}

void Demo_AS_MainPannel::OnClick_ChangeScene() {
    InsideMsgUtil::SendInsideMsg(Demo_AS_GameScene_B::Instance ? Demo_AS_GameLogicMediator::kToSceneA
                                                               : Demo_AS_GameLogicMediator::kToSceneB);
}

void Demo_MainPannel::OnStart() {
    const bool isLandscape = Demo_GameScene::Instance->IsGameLandspace();
    LayOut(isLandscape);
    m_textInfo->SetText(OpeningLines() + ScreenOrientationLine() + GameOrientationLine(isLandscape) + GameServerLine());
}

} // namespace billiards::samples
