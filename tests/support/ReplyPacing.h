#pragma once

#include "engine/app/AppSettings.h"
#include "standins/host/Launch.h"

namespace billiards {

/// How many times real time the next frame may run, for a client that is asked to run `speed` times. A lobby reply's
/// time limit runs on the clock, which would shrink with the speed, so while one is on its way the frames keep real
/// time and a busy machine has the client's whole limit to answer. Packs also load at real time.
inline int ReplyPacedSpeed(int speed) {
    const bool isLoadingPacks = AppSettings::Current().targetFrameRate <= 0;
    return isLoadingPacks || host::AwaitsLobbyReply() ? 1 : speed;
}

} // namespace billiards
