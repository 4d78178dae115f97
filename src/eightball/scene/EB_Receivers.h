/*
 * Gives eight-ball its own names for the shared match receivers; only the single server is a
 * separate class, which just passes its settings to the base.
 */
#pragma once

#include "match/scene/MatchLogicCommand.h"
#include "match/scene/MatchSingleServer.h"

namespace billiards {

using EB_LogicCommand = MatchLogicCommand;
using EB_HttpLogicCommand = MatchHttpLogicCommand;

class EB_SingleServer final : public MatchSingleServer {
public:
    EB_SingleServer() : MatchSingleServer("EB_SingleServer", 30, 3) {}
};

} // namespace billiards
