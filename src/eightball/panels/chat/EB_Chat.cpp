/*
 * Gives the shared chat layer its eight-ball look. The constructor passes the chat data, the word
 * tab and the row pitch to the base class, and ShowTabs swaps pictures so that one of the two tabs
 * looks active.
 */
#include "eightball/panels/chat/EB_Chat.h"

#include "engine/ui/Image.h"
#include "foundation/util/CommonMethod.h"

namespace billiards {
namespace {

constexpr const char* EB_CHAT_EMOJI_ACTIVE = "8ball_talk_btn_bq_2";
constexpr const char* EB_CHAT_EMOJI_UN_ACTIVE = "8ball_talk_btn_bq_1";
constexpr const char* EB_CHAT_WORD_ACTIVE = "8ball_talk_btn_dh_2";
constexpr const char* EB_CHAT_WORD_UN_ACTIVE = "8ball_talk_btn_dh_1";
constexpr const char* kWordTab = "button_lt";
constexpr float kWordRowPitch = 50;

} // namespace

EB_ChatLayer::EB_ChatLayer() : ChatLayer(EB_ChatData, kWordTab, kWordRowPitch) {}

void EB_ChatLayer::ShowTabs(bool showEmoji) {
    CommonMethod::ChangeSpriteFromAssets(Part<Image>("button_bq"),
                                         showEmoji ? EB_CHAT_EMOJI_ACTIVE : EB_CHAT_EMOJI_UN_ACTIVE);
    CommonMethod::ChangeSpriteFromAssets(Part<Image>(kWordTab),
                                         showEmoji ? EB_CHAT_WORD_UN_ACTIVE : EB_CHAT_WORD_ACTIVE);
    // The lines go with the word page, so they are hidden while the emoji show.
    WordLineVisibleSet(!showEmoji);
}

void EB_ChatLayer::WordLineVisibleSet(bool show) const {
    // Does not stop at the first match, since several direct children may be named "line".
    for (const Handle<Node>& child : GetNode().Children())
        if (child->Name() == "line")
            child->SetActive(show);
}

} // namespace billiards
