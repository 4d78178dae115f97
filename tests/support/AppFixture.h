#pragma once

#include "engine/app/Application.h"
#include "engine/app/Finger.h"
#include "engine/app/Input.h"
#include "engine/packs/PackSet.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {

/// A headless application with a data folder of its own, whose frames the test runs. Register the game's components
/// before loading anything that names them. The test program depends on the target `packs`.
class AppFixture : public testing::Test {
public:
    explicit AppFixture(PixelSize size = Screen::kDefaultSize) : app({.size = size, .headless = true}) {
        Paths::SetPersistentData(dataFolder.Path());
    }
    ~AppFixture() override { Screen::SetSize(Screen::kDefaultSize); }

    /// All built packs, apart from any that the code under test opens.
    PackSet& Packs() { return m_packs ? *m_packs : m_packs.emplace(); }
    /// Changes to a scene of any pack and runs its first frame.
    void OpenScene(const std::string& name) {
        if (!world.HasScene(name) && !Packs().OfferScene(name))
            throw std::runtime_error("There is no scene " + name);
        world.LoadScene(name);
        RunFrames(2);
    }
    /// Makes the nodes of a template of any pack.
    Handle<Node> Instantiate(const std::string& name, Handle<Node> parent = nullptr) {
        const auto nodes = Packs().Load<Template>(name);
        if (!nodes)
            throw std::runtime_error("There is no template " + name);
        return nodes->Instantiate(parent);
    }
    /// Makes nodes from JSON, which may name built-in assets.
    static Handle<Node> Build(std::string_view json, Handle<Node> parent = nullptr) {
        return Template::Decode({"Root", "template", Data::Parse(json), {}}, BuiltIn::Resolver())->Instantiate(parent);
    }
    /// A root canvas on which a unit is a pixel, for panels to stand on.
    static Handle<Node> MakeCanvas() { return Build(R"({"name": "Canvas", "Canvas": {}})"); }

    void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame)
            world.Step(Application::kFixedFrameSeconds);
    }
    void RunSeconds(double seconds) { world.Run(seconds); }
    /// False when the clock's seconds run out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30) {
        for (const double end = Clock::RealTime() + seconds; !condition(); RunFrames())
            if (Clock::RealTime() >= end)
                return false;
        return true;
    }

    /// Nodes are given by name or path, as for World::Find.
    static bool IsShown(std::string_view path) { return Finger::FindShown(path) != nullptr; }
    /// Throws, and so fails the test, when it is missing or hidden.
    static Node& Shown(std::string_view path) {
        if (!IsShown(path))
            throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
        return *Finger::FindShown(path);
    }

    /// Gestures go the way of real ones, so whatever covers a node takes its tap. Points are screen pixels from the
    /// bottom left. They return when the game has had the last event.
    void Tap(Vector2 point) {
        Finger::Get().Tap(point);
        FinishGesture();
    }
    void Tap(std::string_view path) { Tap(Finger::PointOf(Shown(path))); }
    void Drag(Vector2 from, Vector2 to, float seconds = Finger::kDragSeconds) {
        Finger::Get().Drag(from, to, seconds);
        FinishGesture();
    }
    void Drag(std::string_view path, Vector2 by, float seconds = Finger::kDragSeconds) {
        const Vector2 from = Finger::PointOf(Shown(path));
        Drag(from, from + by, seconds);
    }
    /// For gestures put together on Finger.
    void FinishGesture() {
        while (Finger::Get().IsBusy())
            RunFrames();
    }
    void Type(std::string text) {
        Input::Get().Post({.type = InputEvent::Type::Text, .text = std::move(text)});
        RunFrames();
    }
    void PressKey(Key key) {
        Input::Get().Post({.type = InputEvent::Type::KeyDown, .key = key});
        RunFrames();
    }

    Bitmap Screenshot() { return app.TakeScreenshot(); }
    /// Saves NAME.png for people to look at, if BILLIARDS_TEST_PICTURES names a folder.
    void KeepPicture(std::string_view name) {
        if (const char* folder = std::getenv("BILLIARDS_TEST_PICTURES"))
            app.SaveScreenshot(fmt::format("{}/{}.png", folder, name));
    }

    TempFolder dataFolder;
    LogCapture log;
    Application app;
    World& world = app.GetWorld();

private:
    std::optional<PackSet> m_packs;
};

} // namespace engine
