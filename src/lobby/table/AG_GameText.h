#pragma once

#include "lobby/table/LineTable.h"
#include "shell/text/Tips.h"

namespace billiards {

/// The numbered texts of the game being played; see LineTable.
class AG_GameText {
public:
    static void ReadText(bool bForce) { ReadText("game_text_{0}_{1}", bForce); }
    /// {0} stands for the game id of the server entered, {1} for the TextLanguage.
    static void ReadText(std::string_view strFileFormat, bool bForce);
    static void ReadTextFromFile(const std::string& strFileName) { m_lines.ReadTextFromFile(strFileName); }
    static std::string GetText(int iIndex) { return m_lines.GetText(iIndex); }
    static void ClearText() { m_lines.ClearText(); }
    /// One of the base texts that all scenes share.
    static std::string GetBastText(Tips tipID);

private:
    static inline LineTable m_lines{"AG_GameText"};
};

} // namespace billiards
