/*
 * Describes one picture as a Frame: the settings and light that all passes share, a pass for each
 * camera in order of depth, and a last pass for the overlay in screen pixels. Fill asks every
 * source to add to a pass's list. As the frame may be a used one, whatever it held before has to
 * be overwritten or cleared.
 */
#include "engine/render/RenderScene.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

int EdgeSearchSteps(PostAntiAliasing mode) {
    // Indexed by the enum's value, so a new mode needs an entry at its place.
    constexpr std::array kSteps = {0, 2, 4, 8, 16};
    return kSteps[static_cast<int>(mode)];
}

void AimPass(Pass& pass, const Camera& camera) {
    // The fields are set one by one, so one left out would keep its value from an earlier frame.
    pass.viewport = camera.PixelRect();
    pass.worldToView = camera.WorldToView();
    pass.projection = camera.Projection();
    pass.orthographic = camera.IsOrthographic();
    pass.clearColor = camera.GetClear() == CameraClear::Color ? std::optional(camera.GetBackground()) : std::nullopt;
    pass.clearDepth = camera.GetClear() != CameraClear::Nothing;
    pass.edgeSearchSteps = EdgeSearchSteps(camera.GetPostAntiAliasing());
}

void AimOverlay(Pass& pass) {
    const Vector2 size = Screen::Size();
    // Resets everything but the list, which is moved across to keep its memory.
    pass = {.viewport = {{}, size}, .list = std::move(pass.list)};
    // Maps pixels to -1..1: on a screen 800 wide, x = 400 gives 400 * 2 / 800 - 1 = 0. Depth is
    // flattened to 0.
    pass.projection = Matrix4::Compose({-1, -1, 0}, {}, {2 / size.x, 2 / size.y, 0});
}

} // namespace

std::vector<Camera*> RenderScene::Cameras() const {
    std::vector<Camera*> sorted = cameras.Members();
    // Stable, so cameras of equal depth keep the order in which they joined.
    std::ranges::stable_sort(sorted, {}, &Camera::GetDepth);
    return sorted;
}

void RenderScene::BuildFrame(Frame& frame) const {
    const QualitySettings& quality = QualitySettings::Current();
    frame.size = {Screen::Width(), Screen::Height()};
    frame.multisamples = quality.Multisamples();
    frame.anisotropic = quality.anisotropicFiltering != AnisotropicFiltering::Disable;

    frame.lighting = {.ambient = ambientLight};
    if (const std::vector<Light*> all = lights.Members(); !all.empty()) {
        // Of equally strong lights, the first to join wins.
        const Light& light = **std::ranges::max_element(all, {}, &Light::GetIntensity);
        frame.lighting.light = light.GetColor() * light.GetIntensity();
        frame.lighting.towardsLight = -light.GetNode().Forward();
    }

    const std::vector<Camera*> sorted = Cameras();
    frame.passes.resize(sorted.size() + 1);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Sources first: a canvas may fit its camera to the screen.
        Fill(frame.passes[i].list, sorted[i]);
        AimPass(frame.passes[i], *sorted[i]);
    }
    AimOverlay(frame.passes.back());
    Fill(frame.passes.back().list, nullptr);
}

void RenderScene::Fill(DrawList& list, const Camera* camera) const {
    list.Clear();
    // Members returns a new vector, so a source may join or leave the roster during the loop.
    for (DrawSource* source : m_sources.Members())
        Guarded([&] { source->Collect(camera, list); });
    list.Finish();
}

} // namespace engine
