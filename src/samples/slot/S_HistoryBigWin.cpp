#include "samples/slot/S_HistoryBigWin.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/Engine.h"
#include "foundation/util/HexUtil.h"
#include "foundation/util/Strings.h"
#include "foundation/util/Tools.h"
#include "foundation/wire/XConvert.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace billiards::samples {
namespace {

std::string HistoryPath(int userId) {
    return fmt::format("{}History_{}.cf", Tools::GetCacheResPath(), userId);
}

std::optional<LocalHistoryBigWinDef> ReadHistoryLine(std::string_view line) {
    const bool isWhole = std::ssize(line) == 2 * XConvert::GetObjectSize<LocalHistoryBigWinDef>();
    if (!isWhole || line.find_first_not_of(HexUtil::hex_tables) != std::string_view::npos)
        return std::nullopt;
    return XConvert::ToObject<LocalHistoryBigWinDef>(HexUtil::HexString2Bytes(line));
}

/// Among equals the newcomer goes first, so that of two wins in one second the later is the newer.
template <class Key>
void RankIn(std::vector<LocalHistoryBigWinDef>& list, const LocalHistoryBigWinDef& win, Key key) {
    list.insert(std::ranges::lower_bound(list, win.*key, std::greater(), key), win);
    if (list.size() > S_HistoryBigWin::kListLength)
        list.pop_back();
}

} // namespace

void S_HistoryBigWin::ReadHistoryInfo(int iUserID) {
    if (m_iHistoryBigWinUserID == 0 || m_iHistoryBigWinUserID != iUserID) {
        CleanHistoryInfo();
        m_iHistoryBigWinUserID = iUserID;
    }
    if (!m_vcHistoryNewBigWin.empty() || !m_vcHistoryTopBigWin.empty())
        return;

    const Bytes file = ReadFile(HistoryPath(iUserID)).value_or(Bytes());
    const std::vector<std::string> lines = Split(AsText(file), "\n");
    // From the end, which keeps equals in the file's order.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (const auto win = ReadHistoryLine(Trim(*line)))
            AddHistoryInfo(*win);
    }
}

void S_HistoryBigWin::CleanHistoryInfo() {
    m_iHistoryBigWinUserID = 0;
    m_vcHistoryNewBigWin.clear();
    m_vcHistoryTopBigWin.clear();
}

void S_HistoryBigWin::AddHistoryInfo(const LocalHistoryBigWinDef& history) {
    if (history.iHistoryType == LocalHistoryBigWinDef::kRecent)
        RankIn(m_vcHistoryNewBigWin, history, &LocalHistoryBigWinDef::iGameTime);
    else if (history.iHistoryType == LocalHistoryBigWinDef::kTop)
        RankIn(m_vcHistoryTopBigWin, history, &LocalHistoryBigWinDef::iWinMoney);
}

void S_HistoryBigWin::AddHistoryInfo(int iGameID, int iWinType, std::int64_t iWinMoney) {
    ReadHistoryInfo(m_iHistoryBigWinUserID);
    for (const int list : {LocalHistoryBigWinDef::kRecent, LocalHistoryBigWinDef::kTop})
        AddHistoryInfo({iGameID, Tools::GetTimeStamp(), list, iWinType, iWinMoney});
    WriteHistoryInfo();
}

void S_HistoryBigWin::WriteHistoryInfo() {
    std::string text;
    for (const auto* list : {&m_vcHistoryNewBigWin, &m_vcHistoryTopBigWin}) {
        for (const LocalHistoryBigWinDef& win : *list)
            text += HexUtil::Bytes2HexString(XConvert::ToByte(win)) + "\n";
    }
    try {
        ReplaceFile(HistoryPath(m_iHistoryBigWinUserID), AsBytes(text));
    } catch (const std::system_error& error) {
        Log::Error("The history of big wins cannot be saved: {}", error.what());
    }
}

} // namespace billiards::samples
