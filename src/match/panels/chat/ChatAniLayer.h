#pragma once

#include "lobby/kit/BLD_Panel.h"
#include "match/controller/MatchViews.h"
#include "match/panels/chat/ChatData.h"

#include <array>

namespace billiards {

/// Shows what the players say beside their heads: a bubble and an emote for each, which hide themselves.
class ChatAniLayer : public BLD_Panel, public IChatBubbles {
public:
    /// A new word or emote replaces the seat's last one and gets its full time. Other seats than 0 and 1 are ignored.
    void ShowChatQuickWord(int iLocalTablePos, int iID) override;
    /// An id that no emote has shows nothing.
    void ShowChatFaceAni(int iLocalTablePos, int iID) override;
    void ClearAll() override;

    /// The room for a word that would be this wide on one line.
    static Vector2 WordSize(float preferredWidth);
    /// How long an emote stays, given the seconds of one round.
    static float EmoteSeconds(float round);

    void OnCreate() override;

protected:
    explicit ChatAniLayer(ChatData& words) : m_words(words) {}

    /// Sizes "Bg/Text" below the bubble's node, and the background around it.
    virtual void FitBubble(Node& bubble, Vector2 wordSize) const;

private:
    class Remark;
    struct Seat {
        Handle<Remark> word;
        Handle<Remark> emote;
    };

    ChatData& m_words;
    /// By local seat.
    std::array<Seat, 2> m_seats;
};

} // namespace billiards
