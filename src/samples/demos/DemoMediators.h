#pragma once

#include "foundation/dispatch/MsgContent.h"
#include "samples/common/Singleton.h"
#include "samples/demos/DemoMainPanels.h"
#include "shell/host/HostRecords.h"
#include "shell/net/BaseGameLogicMediator.h"

#include <string>

namespace billiards::samples {

/// A demo's ways back to the host. "exit" quits at once; it ignores every other in-process message.
class DemoMediator : public BaseGameLogicMediator {
public:
    /// Quits with the record's event, and with the id and balances that the host handed over.
    static void QuitWithPlayerFigures(const KinetBackCocosDataDef& event, std::string exceptionText = {});

    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    void QuitGame() override;
    void QuitGameToLogin() override;
    static void QuitWithNoMoney();
    static void QuitWhenBlockOtherGame(int iBlockGame, int iBlockCenterServerID, int iBlockSeverID);
};

/// The mediator of an alone-scene demo, which also changes between the two. Each scene ends its instance.
class Demo_AS_GameLogicMediator final : public DemoMediator, public Singleton<Demo_AS_GameLogicMediator> {
public:
    /// Names of in-process messages.
    static constexpr const char* kToSceneA = "to_scene_a";
    static constexpr const char* kToSceneB = "to_scene_b";

    Handle<Demo_AS_MainPannel> m_mainPannel;

    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    static void ChangeSceneToA() { ChagneToScene("DemoScene_A"); }
    static void ChangeSceneToB() { ChagneToScene("DemoScene_B"); }
    /// An unknown scene is logged, and this one stays.
    static void ChagneToScene(const std::string& strSceneName);
};

/// The mediator of the script-start demo.
class Demo_GameLogicMediator final : public DemoMediator, public Singleton<Demo_GameLogicMediator> {
public:
    Handle<Demo_MainPannel> m_mainPannel;
};

} // namespace billiards::samples
