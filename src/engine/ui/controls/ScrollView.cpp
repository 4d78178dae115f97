/*
 * Scrolls by setting the content's local position, which MoveTo changes only along the enabled
 * axes. Drag, wheel and scrollbar set it as they come; OnLateFrame then either measures the speed
 * of a drag or lets Glide use that speed up, updates the scrollbar and reports movement. Travel
 * gives the resting positions against which these paths clamp or scale.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/controls/Scrollbar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kUnitsPerWheelNotch = 60;
constexpr float kLongestOverpullUnits = 120;
constexpr float kGlideDecayPerSecond = 3;
constexpr float kBrakeDecayPerSecond = 40;
constexpr float kSpringRatePerSecond = 14;
constexpr float kVelocityTrackingPerSecond = 20;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.2f;
constexpr float kSmallestHandleShare = 0.12f;

/// Gives way less and less the further the content is pulled past its end.
float Resist(float overpull) {
    // A pull of 120 shows as 40 and one of 240 as 60; very long pulls near 120.
    return overpull * kLongestOverpullUnits / (std::abs(overpull) + 2 * kLongestOverpullUnits);
}

} // namespace

Vector2 ScrollView::GetNormalizedPosition() const {
    if (!HasContent())
        return {0, 1};
    const Rect travel = Travel();
    const Vector2 scrolled = travel.Max() - Position();
    // Position and scroll run opposite ways: content at its highest shows its bottom, which is 0.
    // An axis without travel reports the top left.
    return {travel.width > 0 ? scrolled.x / travel.width : 0, travel.height > 0 ? scrolled.y / travel.height : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    StopMovement();
    if (HasContent())
        MoveTo(Travel().At(Vector2(1, 1) - position));
}

bool ScrollView::Wants(UIEventType type) const {
    using enum UIEventType;
    return type == InitializePotentialDrag || type == BeginDrag || type == Drag || type == EndDrag || type == Scroll;
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    m_dragging = HasContent();
    // Taken from the press point, so the content also makes up the way the pointer went before the
    // drag began.
    if (m_dragging)
        m_grab = Position() - ScreenPointToLocalPoint(*m_content->Parent(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (!m_dragging || !HasContent())
        return;
    const Vector2 wanted = ScreenPointToLocalPoint(*m_content->Parent(), event.position) + m_grab;
    const Vector2 allowed = Confine(wanted);
    MoveTo(allowed + Vector2(Resist(wanted.x - allowed.x), Resist(wanted.y - allowed.y)));
}

void ScrollView::OnScroll(const PointerEventData& event) {
    StopMovement();
    const float distance = event.scrollDelta.y * kUnitsPerWheelNotch;
    if (HasContent())
        MoveTo(Confine(Position() + (m_vertical ? Vector2(0, -distance) : Vector2(distance, 0))));
}

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", m_content);
    fields.Add("horizontal", m_horizontal);
    fields.Add("vertical", m_vertical);
    fields.Add("scrollbar", m_scrollbar);
}

void ScrollView::OnCreate() {
    if (m_scrollbar)
        m_scrollbar->onValueChanged.Add(this, [this](float value) { SetNormalizedPosition({value, value}); });
}

void ScrollView::OnDisable() {
    m_dragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Clock::UnscaledDeltaTime();
    if (!HasContent() || seconds <= 0)
        return;
    if (m_dragging) {
        const Vector2 moved = Position() - m_lastPosition.value_or(Position());
        // The smoothed speed fades while the pointer rests, so letting go after a pause gives
        // little or no glide.
        m_velocity = Lerp(m_velocity, moved / seconds, kVelocityTrackingPerSecond * seconds);
    } else {
        Glide(seconds);
    }
    UpdateScrollbar();
    if (std::exchange(m_lastPosition, Position()).value_or(Position()) != Position())
        onValueChanged.Raise(GetNormalizedPosition());
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector3 now = m_content->LocalPosition();
    const Vector3 next(m_horizontal ? position.x : now.x, m_vertical ? position.y : now.y, now.z);
    if (next != now)
        m_content->SetLocalPosition(next);
}

Rect ScrollView::Travel() const {
    const Rect view = m_content->Parent()->LocalRect();
    const Vector2 scale = m_content->LocalScale().XY();
    const Rect content(Scale(m_content->LocalRect().Min(), scale), Scale(m_content->Size(), scale));
    const Vector2 excess(std::max(content.width - view.width, 0.0f), std::max(content.height - view.height, 0.0f));
    // A view from 0 to 100 and content from 0 to 300 give y from -200, which shows the top, to 0,
    // which shows the bottom. Content that fits gets a range of size zero.
    return {{view.x - content.x - excess.x, view.Max().y - content.Max().y}, excess};
}

Vector2 ScrollView::Confine(Vector2 position) const {
    const Rect travel = Travel();
    return {m_horizontal ? Clamp(position.x, travel.x, travel.Max().x) : position.x,
            m_vertical ? Clamp(position.y, travel.y, travel.Max().y) : position.y};
}

void ScrollView::Glide(float seconds) {
    const Vector2 next = Position() + m_velocity * seconds;
    const Vector2 allowed = Confine(next);
    // With exp, one long frame takes off the same share of speed as several short ones that add up
    // to it.
    m_velocity *= std::exp(-(next == allowed ? kGlideDecayPerSecond : kBrakeDecayPerSecond) * seconds);
    if (m_velocity.Length() < kRestingSpeed)
        StopMovement();
    // An overpull of 10 units shrinks to about 7.9 in a sixtieth of a second; once under
    // kRestingDistance it snaps to the end.
    const Vector2 overpull = (next - allowed) * std::exp(-kSpringRatePerSecond * seconds);
    MoveTo(overpull.Length() < kRestingDistance ? allowed : allowed + overpull);
}

void ScrollView::UpdateScrollbar() {
    if (!m_scrollbar)
        return;
    const auto along = [this](Vector2 v) { return m_vertical ? v.y : v.x; };
    const float excess = along(Travel().Size());
    m_scrollbar->GetNode().SetActive(excess > 0);
    if (excess <= 0)
        return;
    const float view = along(m_content->Parent()->Size());
    // A view of 200 with 300 more to scroll gives a share of 0.4.
    m_scrollbar->SetSize(std::max(view / (view + excess), kSmallestHandleShare));
    // Set without notice, since the bar's event leads to SetNormalizedPosition, which would stop
    // the glide.
    m_scrollbar->SetValueWithoutNotify(along(GetNormalizedPosition()));
}

} // namespace engine
