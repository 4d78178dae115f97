#pragma once

#include "engine/render/MeshRenderer.h"
#include "shell/quality/QualityFactory.h"

// Each of these follows the quality level from its start on. It does nothing once its target is gone, for a level
// that it has no value for, and for a number that is no level.

namespace billiards {

/// A value for each QualityLevel.
template <class T>
using PerQualityLevel = std::array<T, QualitySettings::kLevelCount>;

/// Shows or hides a node. Fields: "mSceneNode", and "veryLowActive" to "ultraActive".
class QualityActive final : public Component, public IQualityActiveInterface {
public:
    Handle<Node> mSceneNode;
    PerQualityLevel<bool> mActive{true, true, true, true, true, true};

    void SetQualityActive(QualityLevel level) override;
    void Describe(Fields& fields) override;
    void OnStart() override { QualityFactory::RegisterQualityActive(this); }
};

/// Swaps a renderer's material. Fields: "mRenderer", and "veryLowMaterial" to "ultraMaterial".
class QualityMaterial final : public Component, public IQualityMaterialInterface {
public:
    Handle<MeshRenderer> mRenderer;
    PerQualityLevel<std::shared_ptr<Material>> mMaterial;

    void SetQualityMaterial(QualityLevel level) override;
    void Describe(Fields& fields) override;
    void OnStart() override { QualityFactory::RegisterQualityMaterial(this); }
};

/// Swaps a renderer's materials slot by slot; slots beyond a short list keep theirs.
/// Fields: "mRenderer", and "veryLowMaterials" to "ultraMaterials".
class QualityMaterials final : public Component, public IQualityMaterialInterface {
public:
    Handle<MeshRenderer> mRenderer;
    PerQualityLevel<MeshRenderer::Materials> mMaterials;

    void SetQualityMaterial(QualityLevel level) override;
    void Describe(Fields& fields) override;
    void OnStart() override { QualityFactory::RegisterQualityMaterial(this); }
};

/// A shader by its name, as a field.
struct ShaderChoice {
    std::optional<Shader> shader;
};

/// Swaps the shader of a renderer's own material. Fields: "meshRenderer", and "veryLowShader" to "ultraShader".
class QualityShader final : public Component, public IQualityShaderInterface {
public:
    Handle<MeshRenderer> meshRenderer;
    PerQualityLevel<ShaderChoice> mShader;

    void SetQualityShader(QualityLevel level) override;
    void Describe(Fields& fields) override;
    void OnStart() override { QualityFactory::RegisterQualityShader(this); }
};

} // namespace billiards
