#pragma once

#include "lobby/table/AG_TableItem.h"
#include "match/state/MatchPlayerNode.h"
#include "physics/table/TableMeasures.h"

namespace billiards {

/// What a client knows of its game between the referee's messages. Seats are server seats, counted from 0.
class MatchTableItem : public AG_TableItem {
public:
    static constexpr int kSeatCount = 2;
    /// The local seat of the opponent; the own one is kMyLocalPos.
    static constexpr int kOtherLocalPos = 0;

    int m_iNowShootPlayer = kNoSeat;
    /// By ball id: 0 on the table, else the ball's place in the order of pots, from 1.
    std::array<int, kSnookerTable.ballCount> m_iIsBallInPocket{};
    /// The last place given out.
    int m_iInPocketBallCount = 0;
    /// The whole result message, tips included.
    Bytes m_msgResult_orgMsg;
    int m_iOneShootFirstHitIndex = 0;
    bool m_bFirstHitLegal = false;
    int m_iMaxTimeOutCount = 0;
    int m_iTotalShootCount = 0;

    /// Empty outside a match scene.
    static Handle<MatchTableItem> Instance();

    const TableMeasures& Measures() const { return m_measures; }
    bool IsSelfNowShootPlayer() const { return MyServerTablePos == m_iNowShootPlayer; }

    /// False for the cue ball and for an id that no ball has.
    bool IsBallOnTable(int iBallID) const;
    /// False, with nothing changed, for a ball that is not on the table.
    bool SetBallIntoPocket(int iBallID);
    void ClearAllPocketBalls();
    /// Notes the shot's first contact and whether it was legal.
    void SetOneShootFirstHiting(int iBallID);

    virtual bool IsNowPlayerCanFirstHitBall(int iBallID) const = 0;
    /// The ball that the stick points at as a turn begins; 0 for none.
    virtual int GetNowPlayerFirstAimBall() const = 0;
    /// Whether a cue ball in hand must stay behind the head string, or in the D.
    virtual bool IsBallInHandRestricted() const = 0;

    void GetGameInfoOK(ByteView /*pMsg*/) override { m_iMaxTimeOutCount = MaxTimeoutCount; }

protected:
    explicit MatchTableItem(TableKind kind) : AG_TableItem(kSeatCount), m_measures(MeasuresOf(kind)) {}

    /// The lowest id from `first` to `last` that is on the table; 0 for none.
    int FirstOnTable(int first, int last) const;

private:
    const TableMeasures& m_measures;
};

} // namespace billiards
