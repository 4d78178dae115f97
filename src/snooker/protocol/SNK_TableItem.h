#pragma once

#include "lobby/table/AG_GlobalParams.h"
#include "lobby/wire/TableMessages.h"
#include "match/state/MatchTableItem.h"
#include "snooker/protocol/wire/SNK_Messages.h"

namespace billiards {

using SNK_GlobalParams = AG_GlobalParams;

class SNK_PlayerNode final : public MatchPlayerNode {
public:
    int m_iGameScore = 0;
    /// The highest break of the frame that has just ended, and the highest on record.
    int m_iHighestComboScore = 0;
    int m_iHighestComboRecord = 0;
};

/// The state of a frame of snooker. Balls 1 to 10 are the reds, and 11 to 16 yellow to black.
class SNK_TableItem final : public MatchTableItem {
public:
    enum BallScore {
        SCORE_BALL_RED = 1,
        SCORE_BALL_YELLOW,
        SCORE_BALL_GREEN,
        SCORE_BALL_BROWN,
        SCORE_BALL_BLUE,
        SCORE_BALL_PINK,
        SCORE_BALL_BLACK,
    };
    /// Values of iPlayerNextBallIndex; from 2 on it is the value of the colour that is on.
    static constexpr int kTargetRed = 0;
    static constexpr int kTargetAnyColour = 1;

    SNK_GameStartServerDef m_msgGameStart;
    /// A level-up that came while the result was shown.
    std::optional<PlayerUpdateLvdDef> m_msgPlayerLevelUp;
    bool m_bCanSurrend = false;
    /// True keeps a cue ball in hand in the D.
    bool m_bInHandOrFreedom = true;
    int iPlayerNextBallIndex = kTargetRed;
    /// The points of the current break.
    int iTurnTotalScore = 0;
    /// Yellow to black: whether the last re-entry asked for a re-spot.
    std::array<int, kColourSpots.size()> iColorBallAgainLoginState{};

    SNK_TableItem() : MatchTableItem(TableKind::Snooker) {}
    static Handle<SNK_TableItem> Instance();

    static bool IsRed(int id) { return id >= 1 && id < kFirstColourId; }
    static int ColourOfValue(int value) { return value - SCORE_BALL_YELLOW + kFirstColourId; }
    /// -1 for an id that is no object ball.
    static int GetBallScore(int iBallID);

    void OneGameReset();
    /// Its place in the order of pots is not given out again.
    void BakcBallOnTable(int iBallID);
    /// The most that can still be scored.
    int TableRemainMaxScore() const;

    bool IsNowPlayerCanFirstHitBall(int iBallID) const override;
    int GetNowPlayerFirstAimBall() const override;
    bool IsBallInHandRestricted() const override { return m_bInHandOrFreedom; }
    std::shared_ptr<AG_PlayerNode> CreatePlayerNode() const override { return std::make_shared<SNK_PlayerNode>(); }
};

} // namespace billiards
