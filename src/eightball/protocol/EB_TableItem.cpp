/*
 * Works out which ball the shooter may strike first and which one to aim at, from the group
 * assignment and the balls still on the table. Both answers rest on two private tests, one for
 * membership of the shooter's group and one for whether the 8 is on, and each test reads an open
 * table differently from an assigned one. A reset puts the per-game state back to how it stands
 * before a break.
 */
#include "eightball/protocol/EB_TableItem.h"

#include "physics/PhysicsManager.h"
#include "shell/data/GDUtil.h"

namespace billiards {

Handle<EB_TableItem> EB_TableItem::Instance() {
    return GDUtil::TableItem<EB_TableItem>();
}

bool EB_TableItem::IsOfShootersGroup(int id) const {
    if (!IsDiffBall())
        return IsSamllNumBall(id) || IsBigNumBall(id);
    return IsPlayerHitSmall(m_iNowShootPlayer) ? IsSamllNumBall(id) : IsBigNumBall(id);
}

bool EB_TableItem::IsEightOn() const {
    if (!IsDiffBall())
        return !IsHaveSmallNumBalls() || !IsHaveBigNumBalls();
    return IsPlayerHitSmall(m_iNowShootPlayer) ? !IsHaveSmallNumBalls() : !IsHaveBigNumBalls();
}

bool EB_TableItem::IsNowPlayerCanFirstHitBall(int iBallID) const {
    if (IsWinBall(iBallID))
        return IsEightOn();
    return !IsDiffBall() || (!IsEightOn() && IsOfShootersGroup(iBallID));
}

int EB_TableItem::GetNowPlayerFirstAimBall() const {
    // Ahead of the break the 8 serves as the target, since it is racked in the middle of the third
    // row.
    if (!IsDiffBall() && !m_bFirstRealShoot)
        return kEightId;
    if (IsEightOn())
        return IsBallOnTable(kEightId) ? kEightId : 0;
    int firstBlocked = 0;
    for (int id = 1; id <= kLastBallId; ++id) {
        if (!IsOfShootersGroup(id) || !IsBallOnTable(id))
            continue;
        // A touchable ball wins over a lower number: with 2 blocked and 5 touchable the answer is
        // 5, and with both blocked it is 2.
        if (PhysicsManager::Instance()->Placement().CheckBallTouchable(id))
            return id;
        if (firstBlocked == 0)
            firstBlocked = id;
    }
    return firstBlocked;
}

void EB_TableItem::OneGameReset(bool resetTable) {
    // Without a seat for the small group IsDiffBall turns false, so the table counts as open
    // again.
    if (!resetTable)
        m_iPlayerIndexOfSmallNumBalls = m_iNowShootPlayer = kNoSeat;
    m_bFirstRealShoot = false;
    m_iBallPotComboNum = 0;
    ClearAllPocketBalls();
    m_msgResult_orgMsg.clear();
}

} // namespace billiards
