#pragma once

#include "foundation/wire/Record.h"

#include <cstdint>
#include <vector>

namespace billiards::samples {

/// One line of the history file.
struct LocalHistoryBigWinDef {
    /// Values of `iHistoryType`: which list it belongs to.
    static constexpr int kRecent = 0;
    static constexpr int kTop = 1;

    std::int32_t iGameID = 0;
    /// As Tools::GetTimeStamp counts.
    std::int32_t iGameTime = 0;
    std::int32_t iHistoryType = kRecent;
    std::int32_t iWinType = 0;
    std::int64_t iWinMoney = 0;
    WIRE_FIELDS(iGameID, iGameTime, iHistoryType, iWinType, iWinMoney)
};

/// One player's latest and largest big wins, kept in a file of his own in the cache folder. Main thread only.
struct S_HistoryBigWin {
    static constexpr std::size_t kListLength = 10;

    static inline int m_iHistoryBigWinUserID = 0;
    /// The newest first.
    static inline std::vector<LocalHistoryBigWinDef> m_vcHistoryNewBigWin;
    /// The largest first.
    static inline std::vector<LocalHistoryBigWinDef> m_vcHistoryTopBigWin;

    /// Turns to that player, and reads his file unless the lists hold his wins already. A damaged line is skipped.
    static void ReadHistoryInfo(int iUserID);
    /// Forgets the player and the lists; the file stays.
    static void CleanHistoryInfo();
    /// Sorts the record into the list that it names, in memory alone.
    static void AddHistoryInfo(const LocalHistoryBigWinDef& history);
    /// Enters a win of this moment in both lists, and writes the file.
    static void AddHistoryInfo(int iGameID, int iWinType, std::int64_t iWinMoney);
    /// A failure is logged, and leaves the old file.
    static void WriteHistoryInfo();
};

} // namespace billiards::samples
