/*
 * Runs Dear ImGui behind immediate-mode widgets: input events become its mouse state, and its
 * output becomes triangles in a DrawList. TakeInput queues events as they arrive. OnFrame feeds
 * them in, raises onGui, in which handlers call the widgets, and renders; Collect then converts
 * the result. Widgets record their areas as they are called, and TakeInput judges later touches by
 * these. ImGui's y runs down and the screen's runs up, so positions are flipped on the way in and
 * out.
 */
#include "engine/overlay/Overlay.h"

#include "engine/app/Input.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"

#include <imgui.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus;

ImVec2 ToImGui(Vector2 vector) {
    return {vector.x, vector.y};
}

/// Between the screen's coordinates and the overlay's, either way.
Vector2 FlipY(Vector2 point) {
    // On a screen 1080 high, 100 becomes 980 and 980 becomes 100.
    return {point.x, Screen::Size().y - point.y};
}

void SetOverlayStyle(ImGuiStyle& style) {
    style.WindowBorderSize = 0;
    style.WindowMinSize = {1, 1};
    style.FrameRounding = 6;
    style.FrameBorderSize = 1;
    style.ScrollbarSize = 18;
    const std::pair<ImGuiCol, Color> colors[] = {
        {ImGuiCol_WindowBg, Color::Hex(0x0b101c, 0.92f)}, {ImGuiCol_Button, Color::Hex(0x25324d, 0.92f)},
        {ImGuiCol_ButtonHovered, Color::Hex(0x34456b)},   {ImGuiCol_ButtonActive, Color::Hex(0x131b2d)},
        {ImGuiCol_Border, Color::Hex(0x46587f)},          {ImGuiCol_ScrollbarGrab, Color::Hex(0x46587f)}};
    for (const auto& [part, color] : colors)
        style.Colors[part] = {color.r, color.g, color.b, color.a};
}

/// Each widget is a window of its own, known by its kind and place.
void BeginWidget(std::string_view kind, Rect area, ImVec2 padding, ImGuiWindowFlags flags) {
    ImGui::SetNextWindowPos(ToImGui(area.Min()));
    // ImGui takes a zero size as a request to fit the content, so each side is at least one pixel.
    ImGui::SetNextWindowSize({std::max(area.width, 1.0f), std::max(area.height, 1.0f)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
    // ImGui keeps state such as scrolling by this title, so a widget that moves starts afresh,
    // while one that only changes its size keeps its state.
    ImGui::Begin(fmt::format("{} {} {}", kind, area.x, area.y).c_str(), nullptr, kFixedWindow | flags);
    ImGui::PopStyleVar();
}

std::vector<BatchVertex> ConvertVertices(const ImDrawList& source) {
    std::vector<BatchVertex> vertices;
    for (const ImDrawVert& vertex : source.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        vertices.push_back({Vector3(FlipY({vertex.pos.x, vertex.pos.y})),
                            {vertex.uv.x, 1 - vertex.uv.y},
                            Color32::Premultiplied({color.x, color.y, color.z, color.w})});
    }
    return vertices;
}

} // namespace

Overlay::Overlay() : m_context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Collect applies each command's vertex offset, which lets a list outgrow the 65,536 vertices
    // that 16-bit indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    SetOverlayStyle(ImGui::GetStyle());
    RenderScene::Get().Add(*this);
    Input::Get().SetFilter([this](const InputEvent& event) { return TakeInput(event); });
}

// A press over a widget is held until its release, wherever that falls, so a drag off a button
// stays with the overlay. A press that began elsewhere is not taken, even if it ends over a
// widget.
bool Overlay::TakeInput(const InputEvent& event) {
    if (event.HasPosition())
        m_pointer = FlipY(event.position);
    const bool over = std::ranges::any_of(m_touchAreas, [this](Rect area) { return area.Contains(m_pointer); });
    bool taken = false;
    switch (event.type) {
    case InputEvent::Type::PointerDown: taken = m_holdsPointer = over; break;
    case InputEvent::Type::PointerUp: taken = std::exchange(m_holdsPointer, false); break;
    case InputEvent::Type::PointerMove: taken = m_holdsPointer; break;
    case InputEvent::Type::Scroll: taken = over; break;
    default: break;
    }
    // Moves are queued even when they are not taken, so that ImGui can tell what the pointer is
    // over.
    if (taken || event.type == InputEvent::Type::PointerMove)
        m_events.push_back(event);
    return taken;
}

// A queue of move, press and release takes two frames: the first applies the move and the press,
// which ends the loop, and the second applies the release.
void Overlay::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui polls, so a press and its release need a frame each.
    for (const bool wasDown = io.MouseDown[0]; !m_events.empty() && io.MouseDown[0] == wasDown; m_events.pop_front()) {
        const InputEvent& event = m_events.front();
        io.MouseWheel += event.scroll;
        if (event.HasPosition())
            io.MousePos = ToImGui(FlipY(event.position));
        if (event.type == InputEvent::Type::PointerDown || event.type == InputEvent::Type::PointerUp)
            io.MouseDown[0] = event.type == InputEvent::Type::PointerDown;
    }
}

void Overlay::OnFrame() {
    constexpr float kShortestFrameSeconds = 1e-4f;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Screen::Size());
    io.DeltaTime = std::max(Clock::UnscaledDeltaTime(), kShortestFrameSeconds);
    // Before NewFrame, as ImGui's atlas must not change during a frame. New characters that the
    // widgets ask for below are thus rendered at the next frame.
    m_font.Update(*io.Fonts);
    FeedInput();
    m_touchAreas.clear();
    ImGui::NewFrame();
    onGui.Raise(*this);
    ImGui::Render();
}

void Overlay::Collect(const Camera* camera, DrawList& list) {
    const ImDrawData* data = ImGui::GetDrawData();
    // Drawn only in the call without a camera. There is no data before the first Render.
    if (camera || !data)
        return;
    list.BeginItem({.order = INT_MAX});
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        const std::vector<BatchVertex> vertices = ConvertVertices(*source);
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImDrawIdx* first = source->IdxBuffer.Data + command.IdxOffset;
            const std::vector<std::uint32_t> indices(first, first + command.ElemCount);
            const ImVec4 box = command.ClipRect;
            // ClipRect holds left, top, right and bottom. On a screen 1080 high, (10, 20, 110, 60)
            // gives the corner (10, 1020) and the size 100 by 40.
            const Rect clip(FlipY({box.x, box.w}), {box.z - box.x, box.w - box.y});
            list.AddTriangles({.texture = &m_font.GetTexture(), .clip = clip},
                              std::span(vertices).subspan(command.VtxOffset), indices);
        }
    }
}

void Overlay::Label(Rect area, std::string_view text) {
    m_font.Require(text);
    ImDrawList& layer = *ImGui::GetForegroundDrawList();
    const ImVec4 clip(area.x, area.y, area.Max().x, area.Max().y);
    const std::string copy(text);
    layer.AddText(nullptr, 0, {area.x + 1, area.y + 1}, IM_COL32_BLACK, copy.c_str(), nullptr, area.width, &clip);
    layer.AddText(nullptr, 0, {area.x, area.y}, IM_COL32_WHITE, copy.c_str(), nullptr, area.width, &clip);
}

bool Overlay::Button(Rect area, std::string_view text) {
    m_font.Require(text);
    m_touchAreas.push_back(area);
    BeginWidget("button", area, {}, ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
    const bool clicked = ImGui::Button("##", ToImGui(area.Size()));
    // Drawn apart, as a button's own label cannot wrap.
    const std::string caption(text);
    const ImVec2 size = ImGui::CalcTextSize(caption.c_str(), nullptr, false, area.width);
    const ImVec2 corner = ToImGui(area.Center() - Vector2(size.x, size.y) / 2);
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, corner, IM_COL32_WHITE, caption.c_str(), nullptr, area.width);
    ImGui::End();
    return clicked;
}

void Overlay::TextView(Rect area, std::string_view text, Vector2& scroll) {
    m_font.Require(text);
    m_touchAreas.push_back(area);
    BeginWidget("text", area, {8, 6}, ImGuiWindowFlags_HorizontalScrollbar);
    // An empty view may hold a null pointer, which ImGui does not accept as text.
    if (!text.empty())
        ImGui::TextUnformatted(text.data(), text.data() + text.size());

    // The window remembers what the caller was told last, and so knows when the caller has moved it.
    ImGuiStorage& told = *ImGui::GetStateStorage();
    // If the caller was told 40 and passes 40, it takes over ImGui's position, say 60 after a turn
    // of the wheel. If it passes 200 instead, the window is sent there, which ImGui applies at its
    // next Begin, limited to the text's extent.
    if (scroll == Vector2(told.GetFloat(0), told.GetFloat(1)))
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    if (scroll != Vector2(ImGui::GetScrollX(), ImGui::GetScrollY())) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    told.SetFloat(0, scroll.x);
    told.SetFloat(1, scroll.y);
    ImGui::End();
}

} // namespace engine
