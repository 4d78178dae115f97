#pragma once

#include "foundation/dispatch/MsgContent.h"
#include "samples/common/CaptionPanel.h"
#include "samples/common/Singleton.h"
#include "shell/net/BaseGameLogicMediator.h"

#include <string>

namespace billiards::samples {

/// The sample game's screen.
class GamePanel final : public CaptionPanel {
public:
    /// Names the server that was entered.
    void InitGameInfo();
};

/// The sample game's screen, boxes and way out; the base sees to the server's messages.
class GameLogicMediator final : public BaseGameLogicMediator, public Singleton<GameLogicMediator> {
public:
    Handle<GamePanel> gamePanel;

    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    /// Back to the sample lobby.
    void QuitGame() override;
};

} // namespace billiards::samples
