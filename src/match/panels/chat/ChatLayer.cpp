/*
 * Builds two tabs of nine choices each, emotes and words, and passes the id of a clicked choice to
 * the match listener. Both grids are filled once, on creation; after that, changing tabs only
 * switches which half is active.
 */
#include "match/panels/chat/ChatLayer.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/EventTrigger.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "match/controller/MatchListener.h"
#include "match/panels/FillGrid.h"

namespace billiards {
namespace {

constexpr int kEmoteColumns = 3;
constexpr Vector2 kEmotePitch{130, -162};

// The member pointer lets both grids share this code. The listener is looked up at the click, not
// when the grid is built.
void SendOnClick(Node& choice, void (MatchListener::*send)(int), int id) {
    choice.GetComponent<Button>()->onClick.Add(&choice, [send, id] {
        BLD_SoundManage::PlayBtnSound();
        ((*MatchListener::Instance).*send)(id);
    });
}

} // namespace

void ChatLayer::OnCreate() {
    CloseOnRelease(GetNode());
    BindButton("button_bq", [this] { OnClick_Emotion(); });
    BindButton(m_wordTab, [this] { OnClick_Word(); });
    BuildEmoteGrid();
    BuildWordList();
    // Calls Refresh and not ChooseTab, so that no button sound plays while the panel is being
    // built.
    Refresh(true);
    Hide();
}

void ChatLayer::CloseOnRelease(Node& node) {
    node.GetOrAddComponent<EventTrigger>()->On(UIEventType::PointerUp).Add(this, [this](const PointerEventData&) {
        OnClick_Close();
    });
}

void ChatLayer::BuildEmoteGrid() {
    // A cell's index doubles as its emote id, both for the animation and for the click.
    const auto cells = FillGrid(Part("BQ_Layer/TarvoAni"), ChatData::kChoiceCount, kEmoteColumns, kEmotePitch);
    for (int id = 0; id < ChatData::kChoiceCount; ++id) {
        ChatData::PlayEmote(*cells[id]->GetComponent<SkeletonGraphic>(), id);
        SendOnClick(*cells[id], &MatchListener::CallBack_ChatFaceAni, id);
    }
}

void ChatLayer::BuildWordList() {
    const auto rows = FillGrid(Part("Chat_Layer/TextItem"), ChatData::kChoiceCount, 1, {0, -m_rowPitch});
    // An id without a word still gets its row, with empty text, and a click on it still sends the
    // id. The texts are set only here, so a later Reset of the words does not change them.
    for (int id = 0; id < ChatData::kChoiceCount; ++id) {
        rows[id]->Find<Text>("Text")->SetText(m_words.GetChatWord(id));
        SendOnClick(*rows[id], &MatchListener::CallBack_ChatQuickWord, id);
    }
}

void ChatLayer::ChooseTab(bool showEmoji) {
    BLD_SoundManage::PlayBtnSound();
    Refresh(showEmoji);
}

void ChatLayer::Refresh(bool showEmoji) {
    Part("BQ_Layer")->SetActive(showEmoji);
    Part("Chat_Layer")->SetActive(!showEmoji);
    ShowTabs(showEmoji);
}

} // namespace billiards
