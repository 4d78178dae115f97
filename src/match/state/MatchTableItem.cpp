/*
 * Keeps the pocketed balls as an order of pots, where a 0 entry means the ball is still on the
 * table, and answers every question about the balls in play from that.
 */
#include "match/state/MatchTableItem.h"

#include "shell/data/GDUtil.h"

namespace billiards {

Handle<MatchTableItem> MatchTableItem::Instance() {
    return GDUtil::TableItem<MatchTableItem>();
}

bool MatchTableItem::IsBallOnTable(int iBallID) const {
    return iBallID > kCueBallId && iBallID < m_measures.ballCount && m_iIsBallInPocket[iBallID] == 0;
}

bool MatchTableItem::SetBallIntoPocket(int iBallID) {
    // A second pot of the same ball ends here, so it keeps its first place and the count grows
    // once per ball.
    if (!IsBallOnTable(iBallID))
        return false;
    m_iIsBallInPocket[iBallID] = ++m_iInPocketBallCount;
    return true;
}

void MatchTableItem::ClearAllPocketBalls() {
    m_iIsBallInPocket.fill(0);
    m_iInPocketBallCount = 0;
}

void MatchTableItem::SetOneShootFirstHiting(int iBallID) {
    m_iOneShootFirstHitIndex = iBallID;
    m_bFirstHitLegal = IsNowPlayerCanFirstHitBall(iBallID);
}

int MatchTableItem::FirstOnTable(int first, int last) const {
    for (int id = first; id <= last; ++id)
        if (IsBallOnTable(id))
            return id;
    return 0;
}

} // namespace billiards
