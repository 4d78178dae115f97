/*
 * Keeps one set of quality settings for the process and works out the sample count from it or from
 * the pipeline that overrides it.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

std::shared_ptr<RenderPipeline> RenderPipeline::Decode(const AssetRecord& record, AssetResolver&) {
    record.data.AllowOnly({"multisamples"});
    auto pipeline = std::make_shared<RenderPipeline>();
    pipeline->multisamples = record.data.Get("multisamples", 0).AsInt();
    return pipeline;
}

QualitySettings& QualitySettings::Current() {
    static QualitySettings settings;
    return settings;
}

void QualitySettings::SetLevel(int level) {
    constexpr std::array<int, kLevelCount> kAntiAliasing = {0, 0, 0, 2, 4, 8};
    // Everything returns to its default first, so a pipeline set earlier is dropped too.
    QualitySettings& settings = Current() = {};
    settings.level = std::clamp(level, 0, kLevelCount - 1);
    settings.antiAliasing = kAntiAliasing[settings.level];
    if (settings.level < 2)
        settings.anisotropicFiltering = AnisotropicFiltering::Disable;
}

int QualitySettings::Multisamples() const {
    constexpr int kMost = 8;
    const int wanted = pipeline ? pipeline->multisamples : antiAliasing;
    // Rounds down to a power of two: 6 gives 4, and 100 gives 8. Negative values must be caught
    // before the unsigned conversion.
    return wanted < 2 ? 0 : static_cast<int>(std::bit_floor<unsigned>(std::min(wanted, kMost)));
}

} // namespace engine
