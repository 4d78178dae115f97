#pragma once

#include "eightball/protocol/wire/EB_Messages.h"
#include "lobby/table/AG_GlobalParams.h"
#include "match/state/MatchTableItem.h"

namespace billiards {

using EB_PlayerNode = MatchPlayerNode;
using EB_GlobalParams = AG_GlobalParams;

/// The state of a game of eight-ball. Balls 1 to 7 are the small group and 9 to 15 the big one.
class EB_TableItem final : public MatchTableItem {
public:
    static constexpr int kEightId = 8;
    static constexpr int kLastBallId = 15;

    /// Nobody while the table is open.
    int m_iPlayerIndexOfSmallNumBalls = kNoSeat;
    /// False while the cue ball is to be placed as for the break.
    bool m_bFirstRealShoot = false;
    int m_iBallPotComboNum = 0;
    bool m_bLastShootBreak = false;
    int m_iSmallBallPotNumAfterBreak = 0;
    int m_iBigBallPotNumAfterBreak = 0;
    EB_GameStartServerDef m_msgGameStart;
    /// As CheckCan8IntoPocket found it before the shot.
    bool m_bCan8IntoPocket = false;
    std::array<std::int8_t, kLastBallId> m_startBallIndexArray{};

    EB_TableItem() : MatchTableItem(TableKind::Pool) {}
    static Handle<EB_TableItem> Instance();

    static bool IsSamllNumBall(int id) { return id >= 1 && id < kEightId; }
    static bool IsBigNumBall(int id) { return id > kEightId && id <= kLastBallId; }
    static bool IsWinBall(int id) { return id == kEightId; }
    static bool IsHitedBall(int id) { return id >= 1 && id <= kLastBallId; }

    bool IsHaveSmallNumBalls() const { return FirstOnTable(1, kEightId - 1) != 0; }
    bool IsHaveBigNumBalls() const { return FirstOnTable(kEightId + 1, kLastBallId) != 0; }
    int InPocketBallNum() const { return m_iInPocketBallCount; }
    /// Whether the groups are assigned.
    bool IsDiffBall() const { return m_iPlayerIndexOfSmallNumBalls >= 0; }
    bool IsPlayerHitSmall(int iPlayerIndex) const { return m_iPlayerIndexOfSmallNumBalls == iPlayerIndex; }
    /// On an open table every ball but the 8 is.
    bool IsOfShootersGroup(int id) const;

    bool IsOneShootFirstHitingLegal() const { return m_bFirstHitLegal; }
    bool IsOneShootFirstHitingSmallBall() const { return IsSamllNumBall(m_iOneShootFirstHitIndex); }
    bool IsOneShootFirstHitingBigBall() const { return IsBigNumBall(m_iOneShootFirstHitIndex); }
    bool IsOneShootFirstHitingWinBall() const { return IsWinBall(m_iOneShootFirstHitIndex); }

    void CheckCan8IntoPocket() { m_bCan8IntoPocket = IsEightOn(); }
    bool Is8CanIntoPocket() const { return m_bCan8IntoPocket; }
    /// A new rack in the same game (`resetTable`) keeps the shooter and the groups.
    void OneGameReset(bool resetTable);

    bool IsNowPlayerCanFirstHitBall(int iBallID) const override;
    int GetNowPlayerFirstAimBall() const override;
    bool IsBallInHandRestricted() const override { return !m_bFirstRealShoot; }
    std::shared_ptr<AG_PlayerNode> CreatePlayerNode() const override { return std::make_shared<EB_PlayerNode>(); }

private:
    /// The shooter's group is down; on an open table, either group.
    bool IsEightOn() const;
};

} // namespace billiards
