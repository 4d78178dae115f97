/*
 * Picks the card for a seat and closes it after a press and a release that both reach the layer's
 * own node. OnCreate gives each child its PlayerDetailInfo, and Show starts from a state with
 * every card hidden, so one card at most is up.
 */
#include "match/panels/detail/PlayerDetailLayer.h"

#include "engine/ui/input/EventTrigger.h"
#include "match/state/MatchTableItem.h"
#include "match/wire/MatchMessages.h"

namespace billiards {

void PlayerDetailLayer::OnCreate() {
    const auto trigger = GetNode().GetOrAddComponent<EventTrigger>();
    trigger->On(UIEventType::PointerDown).Add(this, [this](const PointerEventData&) { m_bPointerDownClose = true; });
    trigger->On(UIEventType::PointerUp).Add(this, [this](const PointerEventData&) { EventTrigger_OnPointerUp(); });
    for (const Handle<Node>& card : GetNode().Children())
        card->AddComponent<PlayerDetailInfo>()->Build(m_style);
    Hide();
}

void PlayerDetailLayer::Show(int iLocalTablePos) {
    Hide();
    if (!IsSeat(iLocalTablePos))
        return;
    GetNode().SetActive(true);
    const bool isOwn = iLocalTablePos == MatchTableItem::kMyLocalPos;
    Part<PlayerDetailInfo>(isOwn ? "Self" : OpponentCard())->Show(iLocalTablePos);
}

void PlayerDetailLayer::Hide() {
    // Forgets a press made before hiding; otherwise its release could close a card that was opened
    // in between.
    m_bPointerDownClose = false;
    BLD_Panel::Hide();
    for (const Handle<Node>& card : GetNode().Children())
        card->SetActive(false);
}

void PlayerDetailLayer::EventTrigger_OnPointerUp() {
    if (m_bPointerDownClose)
        OnClick_Close();
}

} // namespace billiards
