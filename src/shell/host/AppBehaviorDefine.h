#pragma once

#include <string>

namespace billiards {

/// The codes and tags of the behaviour statistics; see BaseHttpSendMsg::SendRecordGameState.
struct AppBehaviorDefine {
    static constexpr int T_COMMON = 10;
    static constexpr int V_COMM_PRE_SCENE_SHOW = 260;
    static constexpr int V_COMM_PRE_SCENE_LOAD_OK = 261;
    static constexpr int V_COMM_PRE_SCENE_TRY_CHANGE_SCENE = 262;
    static constexpr int V_COMM_GAME_SHOW = 270;
    static constexpr int V_COMM_GAME_LOAD_OK = 271;
    static constexpr int V_COMM_GAME_LOAD_ERROR = 272;

    /// Two letters for the configured agent; empty for one that has none.
    static std::string GetAgentShortTag();
    /// The OS version, then ";" and the short tag if there is one.
    static std::string GetTmpD();
};

} // namespace billiards
