#pragma once

#include "foundation/dispatch/MsgContent.h"
#include "samples/common/Singleton.h"
#include "samples/hgame/HG_Panels.h"
#include "shell/net/BaseGameLogicMediator.h"

#include <string>

namespace billiards::samples {

/// The landscape sample's screen and its way out, which asks no question.
class HG_GameLogicMediator final : public BaseGameLogicMediator, public Singleton<HG_GameLogicMediator> {
public:
    Handle<HG_GamePanel> gamePanel;

    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
    /// Back to the host's lobby.
    void QuitGame() override;
};

} // namespace billiards::samples
