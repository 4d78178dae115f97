/*
 * Shows the rules of each game as a page with a tab, a scroll view and a scrollbar that the pages
 * share. OnCreate builds the pages through AddPage, and ShowItem turns one tab on and the others
 * off. The bar and the views drive each other, with m_iNowShowGameID telling which page the bar
 * moves. OnLateFrame lays the texts out once when m_bAjustPos is set, then shows the current page
 * again, because its height has changed.
 */
#include "lobby/kit/BLD_RuleLayer.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/input/EventTrigger.h"
#include "lobby/BLD_Define.h"
#include "lobby/kit/BLD_SoundManage.h"
#include "lobby/kit/BLD_Toggle_Ex.h"
#include "lobby/kit/RuleTexts.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {
namespace {

// Names of nodes inside the page's content, from top to bottom, as LayOut stacks them in this
// order.
constexpr const char* kEightBallRuleItems[] = {"Memukul",       "Text_Memukul", "Freeball",
                                               "Text_Freeball", "Kalah",        "Text_kalah"};
constexpr const char* kSnookerRuleItems[] = {"Skor",       "Text_Skor", "AB",      "Text_AB", "SFB",
                                             "Text_kalah", "AS",        "Text_AS", "PADFJ",   "Text_PADFJ"};

/// In design units.
constexpr float kRuleTopMargin = 10;
constexpr float kRuleItemGap = 20;

} // namespace

void BLD_RuleLayer::OnCreate() {
    BindButton("content_node/BtnClose", [this] { OnClick_Close(); });
    Part<EventTrigger>("Dim")->On(UIEventType::PointerUp).Add(this, [this](const auto&) { OnClick_Close(); });
    m_scrollBar = Part<Scrollbar>("content_node/Scrollbar");
    m_scrollBar->onValueChanged.Add(this, [this](float value) {
        if (const Page* page = FindPage(m_iNowShowGameID)) {
            // A view still gliding from a swipe would otherwise move on from the position the bar
            // has just set.
            page->view->StopMovement();
            page->view->SetNormalizedPosition({0, value});
        }
    });
    AddPage(BLD_Define::kEightBall, "8Ball", kEightBallRuleItems, "game_8ball_rule_conf");
    AddPage(BLD_Define::kSnooker, "Snooker", kSnookerRuleItems, "game_snooker_rule_conf");
    ShowItem(BLD_Define::kEightBall);
    Hide();
}

void BLD_RuleLayer::Show(int iGameID) {
    BLD_SoundManage::PlayEffectSound("sound_8ball_rules");
    GetNode().SetActive(true);
    ShowItem(iGameID);
}

// An id that is not above kLastShownGame keeps the current page. An id without a page leaves the
// tabs and the bar untouched.
void BLD_RuleLayer::ShowItem(int iGameID) {
    if (iGameID > kLastShownGame)
        m_iNowShowGameID = iGameID;
    const Page* shown = FindPage(m_iNowShowGameID);
    if (!shown)
        return;
    for (const Page& page : m_pages)
        page.tab->SetIsOn(&page == shown);
    shown->view->StopMovement();
    shown->view->ScrollToTop();
    FitScrollBar(*shown);
}

void BLD_RuleLayer::OnLateFrame() {
    // The exchange clears the request as it reads it, so the layout runs once and not on every
    // frame.
    if (!std::exchange(m_bAjustPos, false))
        return;
    for (const Page& page : m_pages)
        page.LayOut();
    ShowItem(kLastShownGame);
}

void BLD_RuleLayer::AddPage(int gameId, std::string_view name, std::span<const char* const> items,
                            const std::string& ruleFile) {
    Page& page = m_pages.emplace_back();
    page.gameId = gameId;
    page.view = Part<ScrollView>(fmt::format("content_node/{}_Content", name));
    for (const char* item : items)
        page.items.push_back(TransformUtil::getChildTrans(page.view->GetContent(), item));
    FillRuleTexts(page.items, ruleFile);

    page.tab = Part(fmt::format("content_node/Items/{}", name))->AddComponent<BLD_Toggle_Ex>();
    // The handler keeps the game id and not the page, so it does not depend on where the page is
    // stored.
    page.tab->SetContent(&page.view->GetNode(), [this, gameId] {
        BLD_SoundManage::PlayBtnSound();
        ShowItem(gameId);
    });
    // Setting the bar without notifying breaks the circle, as the bar's own handler would set the
    // view again.
    page.view->onValueChanged.Add(this, [this](Vector2 position) { m_scrollBar->SetValueWithoutNotify(position.y); });
}

const BLD_RuleLayer::Page* BLD_RuleLayer::FindPage(int gameId) const {
    const auto page = std::ranges::find(m_pages, gameId, &Page::gameId);
    return page == m_pages.end() ? nullptr : &*page;
}

// A view of 600 over a content of 1500 gives a handle of 0.4. A content of 400 is raised to 600,
// so the handle fills the bar and does not exceed 1. The value 1 is the top, matching ScrollToTop.
void BLD_RuleLayer::FitScrollBar(const Page& page) {
    const float viewHeight = page.view->GetNode().Size().y;
    m_scrollBar->SetSize(viewHeight / std::max(viewHeight, page.view->GetContent()->Size().y));
    m_scrollBar->SetValueWithoutNotify(1);
}

// Places each item below the last, with y falling from 0 at the top. The first item stays put and
// only lends its height, so the list must not be empty; the others need a Text. With a first item
// of 50, the second goes to -10 - 50 = -60; if its text needs 100, it becomes 120 high with the
// gap, and the content ends at 180.
void BLD_RuleLayer::Page::LayOut() const {
    float y = -kRuleTopMargin - items.front()->Size().y;
    for (const Handle<Node>& item : std::span(items).subspan(1)) {
        const float height = item->GetComponent<Text>()->PreferredHeight() + kRuleItemGap;
        item->SetSize({item->Size().x, height});
        const Vector3 position = item->LocalPosition();
        item->SetLocalPosition({position.x, y, position.z});
        y -= height;
    }
    const Handle<Node> content = view->GetContent();
    content->SetSize({content->Size().x, -y});
}

} // namespace billiards
