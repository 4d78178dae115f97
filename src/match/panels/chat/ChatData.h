#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonGraphic;
}

namespace billiards {

struct ChatWordInfo {
    int iID = 0;
    std::string strText;
};

/// One game's quick words, and the emotes that all games share.
class ChatData {
public:
    /// Emotes and the words on offer both have the ids from 0 to one less than this.
    static constexpr int kChoiceCount = 9;

    explicit ChatData(int gameId) : m_gameId(gameId) {}

    /// Reads the words in the player's language, once: a missing file is not looked for again.
    void CheckAndLoadData();
    /// The first word with that id, or the empty text.
    std::string GetChatWord(int iID);
    /// Forgets the words, as a new run of the client would.
    void Reset() { *this = ChatData(m_gameId); }

    /// Empty for an id that no emote has.
    static std::string GetChatAniSkeletonDataName(int iID);
    /// Loops an emote and gives the seconds of one round: 0, with nothing shown, when its asset is missing.
    static float PlayEmote(SkeletonGraphic& view, int iID);

private:
    int m_gameId;
    bool g_bIsLoadData = false;
    std::vector<ChatWordInfo> g_allChatWord;
};

} // namespace billiards
