#pragma once

#include "engine/app/InputEvent.h"
#include "engine/overlay/Gui.h"
#include "engine/overlay/OverlayFont.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Event.h"

#include <deque>

struct ImGuiContext;

namespace engine {

/// Draws the widgets of developer tools, with Dear ImGui, over everything else, and keeps from the game the touches
/// that land on them. It does not exist until something asks for it:
///
///     Overlay::Get().onGui.Add(this, &FrameCounter::OnGui);
class Overlay final : public Service, public DrawSource, private Gui {
public:
    static Overlay& Get() { return World::Current().Get<Overlay>(); }

    Overlay();

    void OnFrame() override;
    void Collect(const Camera* camera, DrawList& list) override;

    /// Raised once a frame, drawn or not.
    Event<Gui&> onGui;

private:
    void Label(Rect area, std::string_view text) override;
    bool Button(Rect area, std::string_view text) override;
    void TextView(Rect area, std::string_view text, Vector2& scroll) override;

    bool TakeInput(const InputEvent& event);
    void FeedInput();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> m_context;
    OverlayFont m_font;
    /// Those of the last frame's widgets that take touches.
    std::vector<Rect> m_touchAreas;
    std::deque<InputEvent> m_events;
    Vector2 m_pointer;
    bool m_holdsPointer = false;
};

} // namespace engine
