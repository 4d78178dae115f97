#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <string>

namespace billiards {

/// Chooses the drawing quality for the device and remembers it. The medium settings hold until the packs are loaded.
class QualityManage : public Component {
public:
    /// The first and the last only bound the range.
    enum QualityLevel { QL_MIN, QL_LOW, QL_MEDIUM, QL_HIGH, QL_VERY_HIGH, QL_MAX };

    static constexpr const char* SAVE_KEY_LEVEL = "bld_qa_level";

    /// Empty outside a match scene.
    static Handle<QualityManage> Instance();
    /// "QL_LOW" and so on.
    static std::string_view NameOf(QualityLevel level);

    QualityLevel CurQualityLevel() const { return m_qualityLevel; }
    /// Applies the level's settings and its pipeline asset.
    void ApplyQualityWithAssets();
    /// Steps through the four levels, round and round, without storing the choice. Not before the assets are applied.
    void ChangeQuality(int iAddLevel);

    void OnCreate() override;

protected:
    /// The game's pipeline assets are called by this prefix and "LowQuality" and so on.
    explicit QualityManage(std::string pipelinePrefix) : m_pipelinePrefix(std::move(pipelinePrefix)) {}

private:
    std::string m_pipelinePrefix;
    QualityLevel m_qualityLevel = QL_MEDIUM;
    bool m_bFirstSet = true;
};

} // namespace billiards
