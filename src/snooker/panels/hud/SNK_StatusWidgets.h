/*
 * Gives the shared status widgets snooker's names; only the signal icon gets a class of its own,
 * to pass its picture's name to the base.
 */
#pragma once

#include "match/panels/hud/MainUI_Side.h"
#include "match/panels/hud/MainUI_SysTime.h"
#include "match/panels/hud/ManiUI_NetState.h"
#include "match/panels/hud/TurnTimer.h"

namespace billiards {

using SNK_MainUI_Side = MainUI_Side;
using SNK_MainUI_SysTime = MainUI_SysTime;
using SNK_Timer = TurnTimer;

/// The signal icon in snooker's pictures.
class SNK_ManiUI_NetState final : public ManiUI_NetState {
public:
    SNK_ManiUI_NetState() : ManiUI_NetState("snooker_game_icon_wifi") {}
};

} // namespace billiards
