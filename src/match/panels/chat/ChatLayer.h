#pragma once

#include "lobby/kit/BLD_Panel.h"
#include "match/controller/MatchViews.h"
#include "match/panels/chat/ChatData.h"

namespace billiards {

/// The chooser of emotes and quick words. A choice goes to the match controller, which closes the chooser.
class ChatLayer : public BLD_Panel, public IChatPanel {
public:
    /// Opens on the tab that was chosen last.
    void Show() override { GetNode().SetActive(true); }
    void Hide() override { BLD_Panel::Hide(); }
    void OnClick_Emotion() { ChooseTab(true); }
    void OnClick_Word() { ChooseTab(false); }

    void OnCreate() override;

protected:
    /// `wordTab` is the path of that tab's button, and `rowPitch` the design units from one word to the next.
    ChatLayer(ChatData& words, const char* wordTab, float rowPitch)
        : m_words(words), m_wordTab(wordTab), m_rowPitch(rowPitch) {}

    /// Makes the tabs' buttons show which one is chosen.
    virtual void ShowTabs(bool showEmoji) = 0;
    /// A finger lifted from this node, outside its buttons, closes the chooser.
    void CloseOnRelease(Node& node);

private:
    void BuildEmoteGrid();
    void BuildWordList();
    void ChooseTab(bool showEmoji);
    void Refresh(bool showEmoji);

    ChatData& m_words;
    const char* m_wordTab;
    float m_rowPitch;
};

} // namespace billiards
