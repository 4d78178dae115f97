#pragma once

#include "foundation/dispatch/MsgContent.h"
#include "shell/net/BaseGameLogicCommand.h"

#include <string>

namespace billiards::samples {

/// The landscape sample's command; "exit" closes its connection.
class HG_GameLogicCommand final : public BaseGameLogicCommand {
public:
    void HandleInsideMsg(const std::string& strMsgType, const MsgContent& msgContent) override;
};

} // namespace billiards::samples
