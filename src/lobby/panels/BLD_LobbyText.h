/*
 * Keeps the numbered lines in one static table for the whole process, filled from the file whose
 * name carries the current TextLanguage and read back by number.
 */
#pragma once

#include "lobby/kit/Wording.h"
#include "lobby/table/LineTable.h"

#include <fmt/core.h>

namespace billiards {

/// The lobby's numbered texts; see LineTable.
class BLD_LobbyText {
public:
    enum Line { kGamesPlayed = 2, kWinRate = 3, kNineBallSoon = 4, kSnookerLocked = 5 };

    static void ReadText(bool bForce) { ReadText("bld_lobby_text_{0}", bForce); }
    /// {0} stands for the TextLanguage.
    static void ReadText(std::string_view strFileFormat, bool bForce) {
        // fmt::runtime is needed because the pattern is an argument, not a constant; a
        // TextLanguage of 2 turns the default into bld_lobby_text_2.
        m_lines.Read(fmt::format(fmt::runtime(strFileFormat), TextLanguage()), bForce);
    }
    static void ReadTextFromFile(const std::string& strFileName) { m_lines.ReadTextFromFile(strFileName); }
    static std::string GetText(int iIndex) { return m_lines.GetText(iIndex); }
    static void ClearText() { m_lines.ClearText(); }

private:
    static inline LineTable m_lines{"BLD_LobbyText"};
};

} // namespace billiards
