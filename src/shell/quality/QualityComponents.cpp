/*
 * Applies a quality level to scene objects: node visibility, materials or shaders. Each component
 * keeps one value per level, which Describe exposes as six named fields. When the level arrives
 * from QualityFactory, ValueAt looks up the matching value, and the component applies it if its
 * target is set.
 */
#include "shell/quality/QualityComponents.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace billiards {
namespace {

// A negative level turns into a huge unsigned index, so the one comparison rejects numbers below
// and above the range; the result is then null.
template <class T>
const T* ValueAt(const PerQualityLevel<T>& values, QualityLevel level) {
    const auto index = static_cast<std::size_t>(level);
    return index < values.size() ? &values[index] : nullptr;
}

// Names and values are paired by index, so the names must be listed in the order of QualityLevel,
// from VeryLow to Ultra.
template <class T>
void AddPerLevel(Fields& fields, PerQualityLevel<T>& values, const PerQualityLevel<std::string_view>& names) {
    for (std::size_t level = 0; level < values.size(); ++level)
        fields.Add(names[level], values[level]);
}

} // namespace

static void ReadValue(const Data& data, ShaderChoice& value, const ReadContext&) {
    // The chosen index is cast straight to Shader, so kShaderNames must keep the order of that
    // enum.
    value.shader = static_cast<Shader>(data.AsChoice({kShaderNames.begin(), kShaderNames.end()}));
}

void QualityActive::SetQualityActive(QualityLevel level) {
    // The condition tests the pointer, not the flag behind it, so a stored false still gets
    // through and hides the node.
    if (const bool* active = ValueAt(mActive, level); mSceneNode && active)
        mSceneNode->SetActive(*active);
}

void QualityActive::Describe(Fields& fields) {
    fields.Add("mSceneNode", mSceneNode);
    AddPerLevel(fields, mActive,
                {"veryLowActive", "lowActive", "mediumActive", "highActive", "veryHighActive", "ultraActive"});
}

void QualityMaterial::SetQualityMaterial(QualityLevel level) {
    // A level whose material was left empty keeps the material that the renderer has now.
    if (const auto* material = ValueAt(mMaterial, level); mRenderer && material && *material)
        mRenderer->SetMaterial(*material);
}

void QualityMaterial::Describe(Fields& fields) {
    fields.Add("mRenderer", mRenderer);
    AddPerLevel(
        fields, mMaterial,
        {"veryLowMaterial", "lowMaterial", "mediumMaterial", "highMaterial", "veryHighMaterial", "ultraMaterial"});
}

void QualityMaterials::SetQualityMaterial(QualityLevel level) {
    const auto* materials = ValueAt(mMaterials, level);
    if (!mRenderer || !materials)
        return;
    MeshRenderer::Materials slots = mRenderer->GetMaterials();
    // The shorter side sets the count: two materials for three slots replace the first two, and
    // five for three slots use only the first three.
    std::copy_n(materials->begin(), std::min(materials->size(), slots.size()), slots.begin());
    mRenderer->SetMaterials(std::move(slots));
}

void QualityMaterials::Describe(Fields& fields) {
    fields.Add("mRenderer", mRenderer);
    AddPerLevel(fields, mMaterials,
                {"veryLowMaterials", "lowMaterials", "mediumMaterials", "highMaterials", "veryHighMaterials",
                 "ultraMaterials"});
}

void QualityShader::SetQualityShader(QualityLevel level) {
    // The shader is optional, so a level without a choice leaves the current one in place.
    if (const ShaderChoice* choice = ValueAt(mShader, level); meshRenderer && choice && choice->shader)
        meshRenderer->OwnMaterial().shader = *choice->shader;
}

void QualityShader::Describe(Fields& fields) {
    fields.Add("meshRenderer", meshRenderer);
    AddPerLevel(fields, mShader,
                {"veryLowShader", "lowShader", "mediumShader", "highShader", "veryHighShader", "ultraShader"});
}

} // namespace billiards
