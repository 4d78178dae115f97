/*
 * Turns server seat numbers into local ones, and counts and searches the seats.
 */
#include "shell/data/FactoryTableItem.h"

#include <algorithm>

namespace billiards {

int FactoryTableItem::GetLocalPosByServerPos(int serverTablePos) const {
    const int seats = GetMaxPlayerNum();
    if (MyServerTablePos == kNoSeat || serverTablePos < 0 || seats == 0)
        return kNoSeat;
    // With 4 seats and the own player in server seat 2, server seats 1, 2 and 3 become 0, 1 and 2.
    // Adding seats keeps the sum from going negative before the last remainder.
    return (serverTablePos % seats + seats - MyServerTablePos % seats + kMyLocalPos) % seats;
}

int FactoryTableItem::GetTablePlayerNum() const {
    return GetMaxPlayerNum() - static_cast<int>(std::ranges::count(ServerTablePlayers, nullptr));
}

int FactoryTableItem::ServerPosOfUser(int userId) const {
    for (int seat = 0; seat < GetMaxPlayerNum(); ++seat) {
        if (ServerTablePlayers[seat] && ServerTablePlayers[seat]->iUserID == userId)
            return seat;
    }
    return kNoSeat;
}

} // namespace billiards
