/*
 * Queues raw input as closures and replays it in order when a frame begins, as hover, press, drag,
 * click, selection and key events. Each step first updates m_pointer, which Send then shows to the
 * handlers. Press chooses the nodes for click, drag and release by bubbling up from the hit node,
 * and FollowDrag and Release keep to that choice. Handlers run in the middle of these steps and
 * may call back in, so much of the state is changed before an event goes out.
 */
#include "engine/ui/input/PointerSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/draw/CanvasSystem.h"

#include <algorithm>

namespace engine {
namespace {

bool Takes(const Handle<UIEventHandler>& handler, UIEventType type) {
    return handler && handler->IsActiveAndEnabled() && handler->Wants(type);
}

/// The nearest node, from this one upwards, that takes events of a type.
Handle<Node> Bubble(Handle<Node> node, UIEventType type) {
    for (; node; node = node->Parent()) {
        if (std::ranges::any_of(node->GetComponents<UIEventHandler>(), [&](const auto& h) { return Takes(h, type); }))
            return node;
    }
    return nullptr;
}

bool DragsAtOnce(const Node& node) {
    return std::ranges::any_of(node.GetComponents<UIEventHandler>(), [](const auto& h) { return h->DragsAtOnce(); });
}

// Left gives (-1, 0) and Up gives (0, 1). A key that is no arrow gives zero, which HandleKey takes
// as no move.
Vector2 ArrowDirection(UIKey key) {
    return {float((key == UIKey::Right) - (key == UIKey::Left)), float((key == UIKey::Up) - (key == UIKey::Down))};
}

} // namespace

void PointerSystem::PointerMove(Vector2 position) {
    // Movements within a frame merge, so that a drag reports once a frame however fast the mouse does.
    if (m_queueEndsWithMove)
        m_queue.pop_back();
    Enqueue([this, position] { MoveTo(position); });
    // Must follow Enqueue, which clears the flag. Other input thus ends a run of moves: move,
    // move, press, move is kept as move, press, move.
    m_queueEndsWithMove = true;
}

void PointerSystem::PointerDown(Vector2 position) {
    // The move goes first, so that Press finds the hit node for this very position.
    PointerMove(position);
    Enqueue([this] { Press(); });
}

void PointerSystem::PointerUp(Vector2 position) {
    PointerMove(position);
    Enqueue([this] { Release(); });
}

void PointerSystem::Scroll(float notches) {
    Enqueue([this, notches] {
        // The content may have changed under a resting pointer since the last move, so the hit is
        // looked up afresh.
        UpdateHover();
        m_pointer.scrollDelta = {0, notches};
        Send(Bubble(m_pointer.hitNode, UIEventType::Scroll), UIEventType::Scroll);
        m_pointer.scrollDelta = {};
    });
}

void PointerSystem::KeyDown(UIKey key) {
    Enqueue([this, key] { HandleKey(key); });
}

void PointerSystem::TextInput(std::string utf8) {
    Enqueue([this, text = std::move(utf8)] {
        if (const Handle<UIEventHandler> editor = TextEditor())
            editor->OnTextInput(text);
    });
}

void PointerSystem::SetSelected(Handle<Node> node) {
    if (node == m_selected)
        return;
    // The new selection is in place before Deselect goes out. If a handler of that event selects
    // yet another node, the nested call sends its own Select and the one below is skipped.
    Send(std::exchange(m_selected, node), UIEventType::Deselect);
    if (node == m_selected)
        Send(node, UIEventType::Select);
}

void PointerSystem::LosePointer() {
    // A release that is already queued still counts as a normal one, and may click, before the
    // rest is cancelled.
    Deliver();
    Cancel();
}

void PointerSystem::OnFrameBegin() {
    Deliver();
    // A selected node that has become inactive is dropped without a Deselect.
    if (m_selected && !m_selected->IsActiveInHierarchy())
        m_selected = nullptr;
    Send(m_selected, UIEventType::UpdateSelected);
}

void PointerSystem::Deliver() {
    // The queue is about to be emptied, and a flag left set would make PointerMove pop from an
    // empty vector. Input queued by a handler lands in the new queue and waits for the next
    // delivery.
    m_queueEndsWithMove = false;
    for (const auto& input : std::exchange(m_queue, {}))
        Guarded(input);
}

void PointerSystem::Enqueue(std::function<void()> input) {
    m_queue.push_back(std::move(input));
    m_queueEndsWithMove = false;
}

void PointerSystem::MoveTo(Vector2 position) {
    // Merged moves give one delta for the whole way: from 10 over 14 to 20 within a frame reports
    // 10.
    m_pointer.delta = position - m_pointer.position;
    m_pointer.position = position;
    UpdateHover();
    // The move queued with a press or release often changes nothing, and then sends no Drag.
    if (m_isDown && m_pointer.delta != Vector2())
        FollowDrag();
}

void PointerSystem::UpdateHover() {
    m_pointer.hitNode = CanvasSystem::Get().HitAt(m_pointer.position);
    const std::vector<Handle<Node>> before = std::exchange(m_hovered, {});
    for (Handle<Node> node = m_pointer.hitNode; node; node = node->Parent())
        m_hovered.push_back(node);

    const auto sendToRest = [this](const auto& nodes, const auto& except, UIEventType type) {
        for (const Handle<Node>& node : nodes) {
            if (std::find(except.begin(), except.end(), node) == except.end())
                Send(node, type);
        }
    };
    // Only the differences are told, exits first. When the pointer passes between two children of
    // one panel, the panel gets neither event.
    sendToRest(before, m_hovered, UIEventType::PointerExit);
    sendToRest(m_hovered, before, UIEventType::PointerEnter);
}

void PointerSystem::FollowDrag() {
    if (!m_pointer.dragNode)
        return;
    if (!m_pointer.dragging) {
        // Measured in a straight line from the press: at a threshold of 6, a distance of 5.9 waits
        // and 6 starts the drag. Once started, it goes on even if the pointer returns.
        if (Distance(m_pointer.position, m_pointer.pressPosition) < m_dragThreshold &&
            !DragsAtOnce(*m_pointer.dragNode))
            return;
        m_pointer.dragging = true;
        Send(m_pointer.dragNode, UIEventType::BeginDrag);
        // Another node has taken the drag. Clearing both nodes after the early up keeps Release
        // from sending a second up or a click.
        if (m_pointer.pressNode != m_pointer.dragNode) {
            Send(m_pointer.pressNode, UIEventType::PointerUp);
            m_pointer.pressNode = m_clickNode = nullptr;
        }
    }
    // The movement that starts the drag also counts as its first Drag.
    Send(m_pointer.dragNode, UIEventType::Drag);
}

void PointerSystem::Press() {
    // A release can get lost, as when the window is hidden in mid-press.
    Cancel();

    const Handle<Node> hit = m_pointer.hitNode;
    m_isDown = true;
    m_pointer.delta = {};
    m_pointer.pressPosition = m_pointer.position;
    // All nodes are chosen from the one hit before a handler of this press can change the tree.
    m_clickNode = Bubble(hit, UIEventType::PointerClick);
    m_pointer.dragNode = Bubble(hit, UIEventType::Drag);
    m_pointer.pressNode = Bubble(hit, UIEventType::PointerDown);
    // A press where nothing takes Select bubbles to null, and so clears the selection.
    SetSelected(Bubble(hit, UIEventType::Select));
    Send(m_pointer.pressNode, UIEventType::PointerDown);
    Send(m_pointer.dragNode, UIEventType::InitializePotentialDrag);
}

void PointerSystem::Release() {
    // Clearing the flag first makes a release without a press do nothing. Cancel relies on this
    // when no button is down.
    if (!std::exchange(m_isDown, false))
        return;
    Send(m_pointer.pressNode, UIEventType::PointerUp);
    if (!m_pointer.cancelled)
        ClickOrDrop();
    // EndDrag comes after Drop, and the nodes are cleared last, so a Drop handler can still read
    // dragNode.
    if (m_pointer.dragging)
        Send(m_pointer.dragNode, UIEventType::EndDrag);
    m_pointer.dragging = false;
    m_pointer.pressNode = m_pointer.dragNode = m_clickNode = nullptr;
}

void PointerSystem::ClickOrDrop() {
    // Click wins over drop: a drag that kept its click node and ends over it clicks.
    if (m_clickNode && m_clickNode == Bubble(m_pointer.hitNode, UIEventType::PointerClick))
        Send(m_clickNode, UIEventType::PointerClick);
    else if (m_pointer.dragging)
        Send(Bubble(m_pointer.hitNode, UIEventType::Drop), UIEventType::Drop);
}

void PointerSystem::Cancel() {
    m_pointer.cancelled = true;
    Release();
    m_pointer.cancelled = false;
}

void PointerSystem::HandleKey(UIKey key) {
    // Enter and Escape reach even a text editor as Submit and Cancel, not through OnKey. The
    // editor gets all other keys, so arrows send no Move while it is selected.
    if (key == UIKey::Enter || key == UIKey::Escape)
        return Send(m_selected, key == UIKey::Enter ? UIEventType::Submit : UIEventType::Cancel);
    if (const Handle<UIEventHandler> editor = TextEditor())
        return editor->OnKey(key);
    m_pointer.moveDirection = ArrowDirection(key);
    if (m_pointer.moveDirection != Vector2())
        Send(m_selected, UIEventType::Move);
    m_pointer.moveDirection = {};
}

void PointerSystem::Send(const Handle<Node>& node, UIEventType type) const {
    if (!node)
        return;
    for (const Handle<UIEventHandler>& handler : node->GetComponents<UIEventHandler>()) {
        // Checked just before each call, so a handler that an earlier one has disabled is passed
        // over.
        if (Takes(handler, type))
            Guarded([&] { handler->Receive(type, m_pointer); });
    }
}

Handle<UIEventHandler> PointerSystem::TextEditor() const {
    if (!m_selected)
        return nullptr;
    for (const Handle<UIEventHandler>& handler : m_selected->GetComponents<UIEventHandler>()) {
        if (handler->IsActiveAndEnabled() && handler->EditsText())
            return handler;
    }
    return nullptr;
}

} // namespace engine
