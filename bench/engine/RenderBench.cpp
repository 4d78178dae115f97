#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/packs/PackSet.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// Times whole frames at 1280x720: the world's step, and the drawing until the driver has finished.
void TimeFrames(benchmark::State& state, Application& application) {
    Display& display = application.GetDisplay();
    const auto runFrame = [&] {
        application.GetWorld().Step(Application::kFixedFrameSeconds);
        const FrameStatistics statistics = display.Draw();
        display.GetDevice().Finish();
        return statistics;
    };
    // The first one uploads the textures and compiles the shaders.
    state.counters["drawCalls"] = runFrame().drawCalls;
    state.SetLabel(display.GetDevice().Info().name);
    for ([[maybe_unused]] auto frame : state)
        runFrame();
}

void OpenTestScene(Application& application) {
    PackSet().OfferScene("TestScene");
    application.GetWorld().LoadScene("TestScene");
    application.GetWorld().Step(0);
}

/// The floor: what it costs to put one texture on every pixel.
void FullScreenQuad(benchmark::State& state) {
    Application application({.headless = true});
    const Handle<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Handle<Node> quad = Node::Create("Quad", canvas);
    quad->SetSize(Screen::Size());
    quad->AddComponent<RawImage>()->SetTexture(std::make_shared<Texture>(Bitmap(1024, 1024, {40, 120, 200, 255})));
    TimeFrames(state, application);
}

void TestScene(benchmark::State& state) {
    Application application({.headless = true});
    OpenTestScene(application);
    TimeFrames(state, application);
}

/// The costliest view of a match: from behind the cue ball, with cloth on most of the screen.
void TestSceneFromCue(benchmark::State& state) {
    Application application({.headless = true});
    OpenTestScene(application);
    Camera::Main()->SetOrthographic(false);
    Camera::Main()->SetFieldOfView(40);
    Camera::Main()->GetNode().SetPosition({-1.05f, 0.3f, 0.1f});
    Camera::Main()->GetNode().LookAt({-0.1f, 0, 0});
    TimeFrames(state, application);
}

BENCHMARK(FullScreenQuad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TestScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TestSceneFromCue)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace engine
