/*
 * Draws a path as a line on a node of its own, which the first dot creates and Clear destroys. The
 * colour lives in the component, so it can be set before there is a line and outlasts one.
 */
#include "physics/driver/DrawTestTrace.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"

namespace billiards {

void DrawTestTrace::OnCreate() {
    constexpr unsigned kHues[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const Color hue = Color::Hex(kHues[Random::Shared().Range(0, static_cast<int>(std::size(kHues)))]);
    // The random factor darkens the hue; alpha is set afterwards so that the line stays opaque.
    m_color = (hue * Random::Shared().Value()).WithAlpha(1);
}

void DrawTestTrace::SetColor(Color color) {
    m_color = color;
    if (m_lineRender)
        m_lineRender->SetColor(color);
}

void DrawTestTrace::AddDot(Vector3 pos) {
    constexpr float kWidth = 0.005f;
    if (!m_lineRender) {
        m_lineRender = Node::Create("LineRender", &GetNode())->AddComponent<LineRenderer>();
        m_lineRender->SetColor(m_color);
        m_lineRender->SetWidth(kWidth, kWidth);
    }
    m_lineRender->AddPoint(pos);
}

int DrawTestTrace::TracePosCount() const {
    return m_lineRender ? m_lineRender->PointCount() : 0;
}

void DrawTestTrace::Clear() {
    // The handle has to test false after this, since that is what makes the next AddDot build a
    // new line.
    if (m_lineRender)
        m_lineRender->GetNode().DestroyNow();
}

} // namespace billiards
