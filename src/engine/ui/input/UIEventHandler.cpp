/*
 * Maps each event type to the virtual method that handles it.
 */
#include "engine/ui/input/UIEventHandler.h"

namespace engine {

// Does not ask Wants or whether the handler is enabled; the caller does that first, as
// PointerSystem::Send does. Keys and text for an editor bypass this method.
void UIEventHandler::Receive(UIEventType type, const PointerEventData& event) {
    // There is no default case, so a compiler can warn when a new type is added to the enum but
    // not here.
    switch (type) {
    case UIEventType::PointerEnter: return OnPointerEnter(event);
    case UIEventType::PointerExit: return OnPointerExit(event);
    case UIEventType::PointerDown: return OnPointerDown(event);
    case UIEventType::PointerUp: return OnPointerUp(event);
    case UIEventType::PointerClick: return OnPointerClick(event);
    case UIEventType::InitializePotentialDrag: return OnInitializePotentialDrag(event);
    case UIEventType::BeginDrag: return OnBeginDrag(event);
    case UIEventType::Drag: return OnDrag(event);
    case UIEventType::EndDrag: return OnEndDrag(event);
    case UIEventType::Drop: return OnDrop(event);
    case UIEventType::Scroll: return OnScroll(event);
    case UIEventType::UpdateSelected: return OnUpdateSelected(event);
    case UIEventType::Select: return OnSelect(event);
    case UIEventType::Deselect: return OnDeselect(event);
    case UIEventType::Move: return OnMove(event);
    case UIEventType::Submit: return OnSubmit(event);
    case UIEventType::Cancel: return OnCancel(event);
    }
}

} // namespace engine
