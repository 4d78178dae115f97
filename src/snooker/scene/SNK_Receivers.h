/*
 * Gives snooker its own names for the shared match commands, and a single server that only fixes
 * its base's constructor arguments.
 */
#pragma once

#include "match/scene/MatchLogicCommand.h"
#include "match/scene/MatchSingleServer.h"

namespace billiards {

using SNK_LogicCommand = MatchLogicCommand;
using SNK_HttpLogicCommand = MatchHttpLogicCommand;

class SNK_SingleServer final : public MatchSingleServer {
public:
    SNK_SingleServer() : MatchSingleServer("SNK_SingleServer", 0, 0) {}
};

} // namespace billiards
