/*
 * Lists a light in RenderScene while it is enabled, and describes its colour and intensity as
 * fields.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Fields.h"

namespace engine {

void Light::Describe(Fields& fields) {
    fields.Add("color", m_color);
    fields.Add("intensity", m_intensity);
}

void Light::OnEnable() {
    RenderScene::Get().lights.Add(this);
}

void Light::OnDisable() {
    RenderScene::Get().lights.Remove(this);
}

} // namespace engine
