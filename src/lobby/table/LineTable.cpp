/*
 * Loads a text asset as numbered lines and hands them out, with a flag that keeps Read from
 * loading twice until the lines are cleared.
 */
#include "lobby/table/LineTable.h"

#include "engine/core/Log.h"
#include "engine/packs/TextAsset.h"
#include "foundation/util/Strings.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {

void LineTable::Read(const std::string& strFileName, bool bForce) {
    if (bForce)
        ClearText();
    if (!std::exchange(g_bIsAlreadReadText, true))
        ReadTextFromFile(strFileName);
}

void LineTable::ReadTextFromFile(const std::string& strFileName) {
    const auto file = AssetUtil::GetAsset<TextAsset>(AssetGroup::kScene, strFileName);
    if (!file)
        return;
    // In an empty table the name takes entry 0, so the file's first line is number 1. Without a
    // clear in between, a second file follows the first: after a name and 3 lines, its name is
    // entry 4.
    g_listGameText.push_back(strFileName);
    for (std::string& line : Split(file->Text(), "\n"))
        g_listGameText.push_back(std::move(line));
    Log::Info("{}.ReadTextFromFile {} Text.Count={}", m_owner, strFileName, g_listGameText.size());
}

std::string LineTable::GetText(int iIndex) const {
    return iIndex >= 0 && iIndex < std::ssize(g_listGameText) ? g_listGameText[iIndex] : std::string();
}

void LineTable::ClearText() {
    g_listGameText.clear();
    g_bIsAlreadReadText = false;
}

} // namespace billiards
