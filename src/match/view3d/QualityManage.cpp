/*
 * Picks a quality level from the stored choice or the device's memory, stores it and writes its
 * values to the engine's settings. This takes two steps: OnCreate applies the medium values
 * without a pipeline, and ApplyQualityWithAssets later applies the chosen level with its pipeline
 * asset. ChangeQuality does nothing until that second step has run.
 */
#include "match/view3d/QualityManage.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

#include <array>

namespace billiards {
namespace {

struct QualityPreset {
    const char* pipeline;
    /// The least memory of a device that is given this level.
    int memoryMegabytes;
    int antiAliasing;
    float lodBias;
    int particleRaycastBudget;
};

/// From QL_LOW up.
constexpr std::array<QualityPreset, 4> kQualityPresets{{
    {"LowQuality", 0, 0, 0.4f, 16},
    {"MediumQuality", 2622, 1, 0.7f, 64},
    {"HighQuality", 3646, 2, 1, 256},
    {"VeryHighQuality", 4670, 3, 1.5f, 1024},
}};

Handle<QualityManage> liveQualityManage;

const QualityPreset& PresetOf(int level) {
    // The presets must stay in the order of the levels. QL_MIN and QL_MAX fall outside the array,
    // and at() throws for them.
    return kQualityPresets.at(level - QualityManage::QL_LOW);
}

QualityManage::QualityLevel ChooseQualityLevel(const Device& device) {
    // The default of -1 fails the range test below, so a missing key is treated like a stored
    // number that is no level.
    int level = Preferences::GetInt(QualityManage::SAVE_KEY_LEVEL, -1);
    if (level <= QualityManage::QL_MIN || level >= QualityManage::QL_MAX) {
        level = QualityManage::QL_VERY_HIGH;
        // Goes down from the top until the memory is enough: 4000 megabytes miss 4670 but pass
        // 3646, which gives QL_HIGH. QL_LOW is taken however little there is.
        while (level > QualityManage::QL_LOW && device.memoryMegabytes < PresetOf(level).memoryMegabytes)
            --level;
    }
    // The cap also holds for a stored choice, and since OnCreate saves the result, a stored
    // QL_HIGH is overwritten with QL_MEDIUM.
    if (device.graphics.version.starts_with("Vulkan"))
        level = std::min<int>(level, QualityManage::QL_MEDIUM);
    return static_cast<QualityManage::QualityLevel>(level);
}

void ApplyQuality(QualityManage::QualityLevel level, std::shared_ptr<RenderPipeline> pipeline) {
    const QualityPreset& preset = PresetOf(level);
    const bool high = level >= QualityManage::QL_HIGH;
    const bool highest = level == QualityManage::QL_VERY_HIGH;

    QualitySettings& settings = QualitySettings::Current();
    settings.pipeline = std::move(pipeline);
    settings.antiAliasing = preset.antiAliasing;
    settings.lodBias = preset.lodBias;
    settings.particleRaycastBudget = preset.particleRaycastBudget;
    settings.realtimeReflectionProbes = high;
    settings.billboardsFaceCameraPosition = high;
    settings.anisotropicFiltering = highest ? AnisotropicFiltering::ForceEnable : AnisotropicFiltering::Enable;
    settings.skinWeights = highest ? SkinWeights::FourBones : SkinWeights::TwoBones;

    // From here on the values are the same for all levels.
    settings.vSyncCount = 1;
    settings.pixelLightCount = 4;
    settings.masterTextureLimit = 0;
    settings.softParticles = true;
    settings.resolutionScalingFixedDpiFactor = 1;
    settings.streamingMipmapsActive = false;
    settings.shadows = ShadowQuality::Disable;
    settings.maximumLodLevel = 0;
    settings.asyncUploadTimeSlice = 2;
    settings.asyncUploadBufferSize = 16;
    settings.asyncUploadPersistentBuffer = true;
}

} // namespace

Handle<QualityManage> QualityManage::Instance() {
    return liveQualityManage;
}

std::string_view QualityManage::NameOf(QualityLevel level) {
    constexpr std::array kNames{"QL_MIN", "QL_LOW", "QL_MEDIUM", "QL_HIGH", "QL_VERY_HIGH", "QL_MAX"};
    return kNames.at(level);
}

void QualityManage::OnCreate() {
    liveQualityManage = this;
    m_qualityLevel = ChooseQualityLevel(Device::Current());
    Log::Info("m_qualityLevel = {}", NameOf(m_qualityLevel));
    // Once this is saved, the next start finds a valid level and skips the memory test.
    Preferences::SetInt(SAVE_KEY_LEVEL, m_qualityLevel);
    Preferences::Save();
    // Only the settings are medium for now; m_qualityLevel keeps the chosen level for
    // ApplyQualityWithAssets.
    ApplyQuality(QL_MEDIUM, nullptr);
}

void QualityManage::ApplyQualityWithAssets() {
    m_bFirstSet = false;
    const std::string pipeline = m_pipelinePrefix + PresetOf(m_qualityLevel).pipeline;
    ApplyQuality(m_qualityLevel, AssetUtil::GetAsset<RenderPipeline>(AssetGroup::kScene, pipeline));
}

void QualityManage::ChangeQuality(int iAddLevel) {
    if (m_bFirstSet)
        return;
    constexpr int kCount = kQualityPresets.size();
    // A remainder can be negative in C++, so kCount is added before the second one. A step of -1
    // from QL_LOW gives (0 - 1 + 4) % 4 = 3, which is QL_VERY_HIGH, and the inner remainder makes
    // a step of -5 do the same.
    const int index = (m_qualityLevel - QL_LOW + iAddLevel % kCount + kCount) % kCount;
    m_qualityLevel = static_cast<QualityLevel>(QL_LOW + index);
    ApplyQualityWithAssets();
}

} // namespace billiards
