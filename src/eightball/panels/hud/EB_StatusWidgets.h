/*
 * Gives the shared status widgets their eight-ball names. Three are plain aliases; the signal icon
 * is a class so that it can pass its own picture name to the base.
 */
#pragma once

#include "match/panels/hud/MainUI_Side.h"
#include "match/panels/hud/MainUI_SysTime.h"
#include "match/panels/hud/ManiUI_NetState.h"
#include "match/panels/hud/TurnTimer.h"

namespace billiards {

using EB_MainUI_Side = MainUI_Side;
using EB_MainUI_SysTime = MainUI_SysTime;
using EB_Timer = TurnTimer;

/// The signal icon in eight-ball's pictures.
class EB_ManiUI_NetState final : public ManiUI_NetState {
public:
    EB_ManiUI_NetState() : ManiUI_NetState("8ball_game_icon_wifi") {}
};

} // namespace billiards
