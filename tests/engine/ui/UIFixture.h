/*
 * Gives the UI tests a scene with an orthographic camera and a scaled canvas, and input in the
 * canvas's design units. Tests hang nodes built from JSON under the canvas with Show and then send
 * input. Press, MoveTo, Release, Key and Type each run one frame afterwards, so its effects can be
 * checked on return, while Show runs none.
 */
#pragma once

#include "engine/packs/PackSet.h"
#include "engine/ui/input/PointerSystem.h"
#include "tests/support/SceneFixture.h"

namespace engine {

/// A 1280 x 720 canvas with its camera, and a pointer. Points are design units from the canvas's middle.
class UIFixture : public SceneFixture {
public:
    // Checked after the test body, so every test also fails on an exception it did not announce in
    // expectedExceptions.
    ~UIFixture() override { EXPECT_EQ(log.Count(LogType::Exception), expectedExceptions); }

    Handle<Node> Show(std::string_view json) { return Build(json, canvas); }
    /// The screen with every part of the kit.
    Handle<Node> ShowGallery() {
        const auto gallery = PackSet().Load<Template>("test_scene:KitGallery");
        const Handle<Node> node = gallery->Instantiate(canvas);
        Step();
        return node;
    }

    void Step() { world.Step(1.0 / 60); }
    Vector2 At(const Handle<Node>& node) const { return ScreenPointToLocalPoint(*canvas, ScreenCenterOf(*node)); }
    void Press(Vector2 point) { Send(&PointerSystem::PointerDown, point); }
    void MoveTo(Vector2 point) { Send(&PointerSystem::PointerMove, point); }
    void Release(Vector2 point) { Send(&PointerSystem::PointerUp, point); }
    void Tap(Vector2 point) {
        Press(point);
        Release(point);
    }
    void Key(UIKey key) {
        PointerSystem::Get().KeyDown(key);
        Step();
    }
    void Type(std::string text) {
        PointerSystem::Get().TextInput(std::move(text));
        Step();
    }

    // Must stay before canvas, which is looked up in it. Members of derived fixtures may call Show
    // in their initialisers, as both are ready by then.
    Handle<Node> root = Build(R"({"children": [
        {"name": "Camera", "position": [0, 0, -500], "Camera": {"orthographic": true}},
        {"name": "Canvas", "Canvas": {"camera": "../Camera"}, "CanvasScaler": {}}]})");
    Handle<Node> canvas = root->Find("Canvas");
    int expectedExceptions = 0;

private:
    // Points are converted with the canvas as it stands before the frame, so a new screen size
    // needs a Step first.
    void Send(void (PointerSystem::*input)(Vector2), Vector2 point) {
        (PointerSystem::Get().*input)(LocalPointToScreenPoint(*canvas, point));
        Step();
    }
};

} // namespace engine
