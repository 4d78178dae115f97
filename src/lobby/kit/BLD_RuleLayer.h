#pragma once

#include "lobby/kit/BLD_Panel.h"

#include <span>

namespace engine {
class ScrollView;
class Scrollbar;
} // namespace engine

namespace billiards {

class BLD_Toggle_Ex;

/// The rules panel: a scrolling page for each game, chosen by tabs, and one scroll bar for both.
class BLD_RuleLayer final : public BLD_Panel {
public:
    /// For Show and ShowItem.
    static constexpr int kLastShownGame = 0;

    void Show(int iGameID);
    /// Selects a game's page and scrolls to its top; an id without a page leaves the screen as it is.
    void ShowItem(int iGameID);

    void OnCreate() override;
    void OnEnable() override { m_bAjustPos = true; }
    void OnLateFrame() override;

private:
    struct Page {
        int gameId = 0;
        Handle<BLD_Toggle_Ex> tab;
        Handle<ScrollView> view;
        /// Titles and their texts in turn, from the top.
        std::vector<Handle<Node>> items;

        void LayOut() const;
    };

    void AddPage(int gameId, std::string_view name, std::span<const char* const> items, const std::string& ruleFile);
    const Page* FindPage(int gameId) const;
    void FitScrollBar(const Page& page);

    std::vector<Page> m_pages;
    Handle<Scrollbar> m_scrollBar;
    /// The items must be laid out again.
    bool m_bAjustPos = true;
    int m_iNowShowGameID = 0;
};

} // namespace billiards
