/*
 * Changes the quality level and passes it on. SetDefaultQualityLevel sets the key first, because
 * both its own read and the later write in SetQualityLevel use it.
 */
#include "shell/quality/QualityFactory.h"

#include "engine/platform/Preferences.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "shell/data/GameDefine.h"

#include <algorithm>

namespace billiards {

void QualityFactory::SetDefaultQualityLevel(QualityLevel eMinQualityLevel, QualityLevel eMaxQualityLevel,
                                            std::string key) {
    strQualityLevelKey = std::move(key);
    // Starting from the engine's own level lets SetQualityLevel see whether the engine needs
    // switching.
    eQualityLevel = static_cast<QualityLevel>(Engine().level);
    const auto stored =
        static_cast<QualityLevel>(Preferences::GetInt(strQualityLevelKey, static_cast<int>(QualityLevel::Medium)));
    // With a range of Low to High, a stored Ultra becomes High and a stored VeryLow becomes Low.
    SetQualityLevel(std::min(std::max(stored, eMinQualityLevel), eMaxQualityLevel));
}

void QualityFactory::SetQualityLevel(QualityLevel level) {
    if (level != eQualityLevel) {
        eQualityLevel = level;
        Preferences::SetInt(strQualityLevelKey, static_cast<int>(level));
        Preferences::Save();
        QualitySettings::SetLevel(static_cast<int>(level));
    }
    InsideMsgUtil::SendInsideMsg(GameDefine::QUALITY_ANALYZE);
    SetQualitySetting(level);
    // Materials go before shaders: a material swapped in later would replace the one whose shader
    // was just changed.
    SetQualityMaterial(level);
    SetQualityShader(level);
    SetQualityActive(level);
}

void QualityFactory::Reset() {
    strQualityLevelKey = kDefaultKey;
    eQualityLevel = QualityLevel::Medium;
}

} // namespace billiards
