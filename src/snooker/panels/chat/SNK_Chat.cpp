/*
 * Adapts the shared chat chooser and bubbles to snooker's layout, both working on the one
 * SNK_ChatData.
 */
#include "snooker/panels/chat/SNK_Chat.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace billiards {
namespace {

constexpr const char* kPhraseTab = "button_chat";
constexpr float kPhraseRowPitch = 54.4f;
constexpr float kPhraseMargin = 20;
/// How far the text reaches beyond the right end of the bubble's node.
constexpr float kPhraseOverhang = 20;

} // namespace

SNK_ChatLayer::SNK_ChatLayer() : ChatLayer(SNK_ChatData, kPhraseTab, kPhraseRowPitch) {}

void SNK_ChatLayer::OnCreate() {
    // Looks up the layer by path, so the template must contain "Chat_Layer".
    CloseOnRelease(*Part("Chat_Layer"));
    ChatLayer::OnCreate();
}

void SNK_ChatLayer::ShowTabs(bool showEmoji) {
    ShowTab("button_bq", showEmoji);
    ShowTab(kPhraseTab, !showEmoji);
}

void SNK_ChatLayer::ShowTab(std::string_view path, bool selected) const {
    const Node& tab = *Part(path);
    // The chosen tab takes no clicks, so choosing it again does nothing.
    tab.GetComponent<Button>()->SetInteractable(!selected);
    tab.GetComponent<Image>()->SetTouchable(!selected);
    tab.Find("NormalNode")->SetActive(!selected);
    tab.Find("SelectedNode")->SetActive(selected);
}

void SNK_ChatAniLayer::FitBubble(Node& bubble, Vector2 wordSize) const {
    wordSize.x += kPhraseMargin;
    ChatAniLayer::FitBubble(bubble, wordSize);
    // A longer word shifts the background left by half its growth, so its right end stays put. A
    // word of 100 becomes 120 with the margin; in a node 200 wide the centre lies at 60.
    bubble.Find("Bg")->SetLocalPosition({(bubble.Size().x - wordSize.x) / 2 + kPhraseOverhang, 0, 0});
}

} // namespace billiards
