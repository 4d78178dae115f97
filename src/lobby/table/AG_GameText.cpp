/*
 * Builds the text file's name from the entered server's game id and the language: with the default
 * format, id 12 gives "game_text_12_" followed by the TextLanguage.
 */
#include "lobby/table/AG_GameText.h"

#include "lobby/kit/Wording.h"
#include "shell/data/GlobeData.h"
#include "shell/text/GlobeText.h"

#include <fmt/core.h>

namespace billiards {

void AG_GameText::ReadText(std::string_view strFileFormat, bool bForce) {
    const int gameId = GlobeData::GetInstance().m_pEnterServerInfo.iGameID;
    m_lines.Read(fmt::format(fmt::runtime(strFileFormat), gameId, TextLanguage()), bForce);
}

std::string AG_GameText::GetBastText(Tips tipID) {
    return GlobeText::GetBaseText(tipID);
}

} // namespace billiards
