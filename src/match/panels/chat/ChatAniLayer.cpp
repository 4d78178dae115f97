/*
 * Shows a quick word or an emote for a local seat and hides it after a while. Each seat has one
 * remark of either kind, so a new word replaces that seat's last word and leaves its emote alone.
 * A seat number that IsSeat rejects is ignored.
 */
#include "match/panels/chat/ChatAniLayer.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "match/wire/MatchMessages.h"

#include <algorithm>
#include <cmath>

namespace billiards {
namespace {

constexpr float kWordSeconds = 2;
constexpr float kNarrowestWord = 160;
constexpr Vector2 kTwoLineWord{500, 62};
constexpr float kWordLineHeight = 30;
constexpr Vector2 kBubblePadding{40, 26};

} // namespace

/// A bubble or an emote, which stays for a while.
class ChatAniLayer::Remark final : public BLD_Panel {
public:
    void ShowFor(float seconds) {
        // Hiding drops the pending end, and showing anew restarts the entrance.
        Hide();
        GetNode().SetActive(true);
        StartRoutine(StopAni(seconds));
    }

private:
    Routine StopAni(float seconds) {
        co_await Wait::Seconds(seconds);
        Hide();
    }
};

void ChatAniLayer::OnCreate() {
    const auto remark = [this](const char* path) { return Part(path)->AddComponent<Remark>(); };
    // Indexed by local seat: 0 is the opponent, 1 the own player.
    m_seats = {Seat{remark("Other_QuickWord"), remark("Other_FaceAni")},
               Seat{remark("Self_QuickWord"), remark("Self_FaceAni")}};
    ClearAll();
}

void ChatAniLayer::ShowChatQuickWord(int iLocalTablePos, int iID) {
    if (!IsSeat(iLocalTablePos))
        return;
    Remark& bubble = *m_seats[iLocalTablePos].word;
    const Handle<Text> text = bubble.GetNode().Find<Text>("Bg/Text");
    text->SetText(m_words.GetChatWord(iID));
    // Measured after SetText, since the width depends on the new words.
    FitBubble(bubble.GetNode(), WordSize(text->PreferredWidth()));
    bubble.ShowFor(kWordSeconds);
}

void ChatAniLayer::ShowChatFaceAni(int iLocalTablePos, int iID) {
    if (!IsSeat(iLocalTablePos))
        return;
    Remark& emote = *m_seats[iLocalTablePos].emote;
    // An id without a skeleton name shows nothing, and also ends an emote that is still up.
    if (ChatData::GetChatAniSkeletonDataName(iID).empty())
        emote.Hide();
    else
        emote.ShowFor(EmoteSeconds(ChatData::PlayEmote(*emote.GetNode().Find<SkeletonGraphic>("TarvoAni"), iID)));
}

void ChatAniLayer::ClearAll() {
    for (const Seat& seat : m_seats) {
        seat.word->Hide();
        seat.emote->Hide();
    }
}

// Widths of 90, 300.4 and 620 give 160 by 30, 301 by 30 and 500 by 62.
Vector2 ChatAniLayer::WordSize(float preferredWidth) {
    if (preferredWidth > kTwoLineWord.x)
        return kTwoLineWord;
    return {std::max(std::ceil(preferredWidth), kNarrowestWord), kWordLineHeight};
}

// Leaves time for three short rounds, two middling ones or a single long one: 0.8 seconds gives
// 2.4, 1.5 gives 3, and 2.5 stays 2.5.
float ChatAniLayer::EmoteSeconds(float round) {
    if (round <= 1)
        return 3 * round;
    return round <= 2 ? 2 * round : round;
}

// The narrowest word, 160 by 30, gets a background of 200 by 56.
void ChatAniLayer::FitBubble(Node& bubble, Vector2 wordSize) const {
    bubble.Find("Bg")->SetSize(wordSize + kBubblePadding);
    bubble.Find("Bg/Text")->SetSize(wordSize);
}

} // namespace billiards
