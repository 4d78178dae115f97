#pragma once

#include "foundation/dispatch/DispatcherInfo.h"
#include "foundation/dispatch/Receivers.h"
#include "foundation/dispatch/SceneInitInfo.h"
#include "samples/common/SampleScene.h"
#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/FactoryPlayerNode.h"
#include "shell/data/FactoryTableItem.h"

#include <optional>

namespace billiards::samples {

class GM_PlayerNode final : public FactoryPlayerNode {};
class GM_TableItem final : public FactoryTableItem {};
class GM_GlobalParams final : public FactoryGlobalParams {};

/// The last scene of the sample chain, and the smallest complete game: an upright screen, and connections to the
/// game server's two ports and to the lobby service.
class GameScene : public SampleScene {
public:
    /// Makes "SampleGame", which is start-up's name too, stand for this scene, and loads it.
    static void Load();

protected:
    void InitInfo() override;
    void InitBefore() override;
    std::optional<SceneInitInfo> GetSceneInitInfo() override;
    void InitAsset() override;
    void InitMediator() override;
    void InitOtherMsgForwardCenter() override;
    void Destory() override;

private:
    void StartSideDispatch(DispatcherInfo transport, Handle<IGameLogicCommand> command);
};

} // namespace billiards::samples
