/*
 * Answers the questions of a snooker frame that depend on which balls are down and on
 * iPlayerNextBallIndex. That one value decides which ball may be struck first, which one to aim
 * at, and whether reds still count towards the points left.
 */
#include "snooker/protocol/SNK_TableItem.h"

#include "shell/data/GDUtil.h"

#include <algorithm>

namespace billiards {

Handle<SNK_TableItem> SNK_TableItem::Instance() {
    return GDUtil::TableItem<SNK_TableItem>();
}

int SNK_TableItem::GetBallScore(int iBallID) {
    if (IsRed(iBallID))
        return SCORE_BALL_RED;
    // Id 13 gives 13 - 11 + 2 = 4, the brown.
    return IsColourId(iBallID) ? iBallID - kFirstColourId + SCORE_BALL_YELLOW : -1;
}

void SNK_TableItem::OneGameReset() {
    m_iNowShootPlayer = kNoSeat;
    ClearAllPocketBalls();
    // SNK_GameResult decodes its outcome from these bytes, so they must last until the result has
    // been read.
    m_msgResult_orgMsg.clear();
}

void SNK_TableItem::BakcBallOnTable(int iBallID) {
    if (IsRed(iBallID) || IsColourId(iBallID))
        m_iIsBallInPocket[iBallID] = 0;
}

int SNK_TableItem::TableRemainMaxScore() const {
    // Each red counts 8, itself and a black after it, so a full table with a red on gives 10 x 8 +
    // 27 = 107. When any colour is on, 7 more is added for the colour about to be played. Once a
    // single colour is on, reds add nothing.
    const bool redsCount = iPlayerNextBallIndex == kTargetRed || iPlayerNextBallIndex == kTargetAnyColour;
    int points = iPlayerNextBallIndex == kTargetAnyColour ? SCORE_BALL_BLACK : 0;
    for (int id = 1; id <= kLastColourId; ++id) {
        if (!IsBallOnTable(id))
            continue;
        if (!IsRed(id))
            points += GetBallScore(id);
        else if (redsCount)
            points += SCORE_BALL_RED + SCORE_BALL_BLACK;
    }
    return points;
}

bool SNK_TableItem::IsNowPlayerCanFirstHitBall(int iBallID) const {
    if (iPlayerNextBallIndex == kTargetRed)
        return IsRed(iBallID);
    if (iPlayerNextBallIndex == kTargetAnyColour)
        return IsColourId(iBallID);
    return iBallID == ColourOfValue(iPlayerNextBallIndex);
}

int SNK_TableItem::GetNowPlayerFirstAimBall() const {
    if (iPlayerNextBallIndex == kTargetRed)
        return FirstOnTable(1, kFirstColourId - 1);
    if (iPlayerNextBallIndex == kTargetAnyColour)
        return FirstOnTable(kFirstColourId, kLastColourId);
    // Value 7 gives id 16, the black; the limit keeps a larger value from naming a ball past it.
    return std::min(ColourOfValue(iPlayerNextBallIndex), kLastColourId);
}

} // namespace billiards
