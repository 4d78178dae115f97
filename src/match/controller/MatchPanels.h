#pragma once

#include "match/controller/MatchViews.h"

namespace billiards {

class BallMoveTouchLayer;
class BallSideLayer;
class BLD_SetLayer;
class GameMainUI;
class StickTouchLayer;

/// What a match controller drives. The scene fills it in before the first message.
struct MatchPanels {
    Handle<ICameraView> m_cameraController;
    Handle<ITableView> m_3DScene;
    Handle<GameMainUI> m_gameMainUI;
    Handle<StickTouchLayer> m_stickTouchLayer;
    Handle<BallMoveTouchLayer> m_ballMoveTouchLayer;
    Handle<BallSideLayer> m_ballSideLayer;
    Handle<IMatchingScreen> m_matchLayer;
    Handle<IResultScreen> m_gameResultManage;
    Handle<IBanners> m_gameAniLayer;
    Handle<IChatPanel> m_chatLayer;
    Handle<IChatBubbles> m_chatAniLayer;
    Handle<IThrownProps> m_faceAniLayer;
    Handle<IPlayerCard> m_playerDetailInfoLayer;
    Handle<BLD_SetLayer> m_setLayer;
    /// The only one that may be missing.
    Handle<IRulePanel> m_ruleLayer;
};

} // namespace billiards
