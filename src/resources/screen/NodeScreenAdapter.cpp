/*
 * Shifts nodes outwards on long screens. GetOffset computes the shift from the current screen,
 * SetOffset applies it to the position recorded in OnCreate, and OnFrame corrects it when the
 * screen changes. AddOffset uses the same sum without keeping a component.
 */
#include "resources/screen/NodeScreenAdapter.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace billiards {

void NodeScreenAdapter::SetAdapterInfo(Handle<Node> go, DIR moveDir, float fPercent) {
    go->GetOrAddComponent<NodeScreenAdapter>()->SetOffset(moveDir, fPercent);
}

void NodeScreenAdapter::AddOffset(Handle<Node> go, DIR moveDir, float fPercent) {
    if (go)
        go->SetPosition(go->Position() + GetOffset(moveDir, fPercent));
}

Vector3 NodeScreenAdapter::GetOffset(DIR moveDir, float fPercent) {
    const Vector2 screen = Screen::Size();
    // The long side once the short one is scaled to 720. A 2340x1080 screen gives 1560, so each
    // side has (1560 - 1280) / 2 = 140 of room, and a share of 0.5 shifts by 70.
    const float length = std::max(screen.x, screen.y) * SCREEN_ADAPT_HEIGHT / std::min(screen.x, screen.y);
    const float room = (Clamp(length, MIN_SCREEN_ADAPT_WIDTH, MAX_SCREEN_ADAPT_WIDTH) - MIN_SCREEN_ADAPT_WIDTH) / 2;
    const float shift = room * fPercent;
    const Vector2 offset = Screen::IsPortrait() ? Vector2(0, shift) : Vector2(shift, 0);
    switch (moveDir) {
    case LEFT: return {-offset.x, 0, 0};
    case RIGHT: return {offset.x, 0, 0};
    case TOP: return {0, offset.y, 0};
    case BOTTOM: return {0, -offset.y, 0};
    default: return {};
    }
}

void NodeScreenAdapter::SetOffset(DIR moveDir, float fPercent) {
    m_dir = moveDir;
    m_fPercent = fPercent;
    m_appliedOffset = GetOffset(m_dir, m_fPercent);
    GetNode().SetPosition(m_posOrg + m_appliedOffset);
}

// A window can be resized at any time, and a narrower one would leave the node beyond its edge.
void NodeScreenAdapter::OnFrame() {
    const Vector3 offset = GetOffset(m_dir, m_fPercent);
    // Swaps the old shift for the new one on the current position, so movement from elsewhere
    // since then is kept.
    if (offset != m_appliedOffset)
        GetNode().SetPosition(GetNode().Position() + offset - std::exchange(m_appliedOffset, offset));
}

} // namespace billiards
