/*
 * Supplies the client's version as text and as a number, folds version texts for other callers,
 * and writes the common settings into the engine's current settings objects.
 */
#include "shell/data/AppInfo.h"

#include "engine/app/AppSettings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderScene.h"
#include "foundation/Engine.h"
#include "foundation/util/Tools.h"

namespace billiards {

std::string_view AppInfo::GetAppVersion() {
    return BILLIARDS_VERSION;
}

int AppInfo::GetAppVersion_Int() {
    static const int version = FoldVersion(GetAppVersion());
    return version;
}

int AppInfo::FoldVersion(std::string_view version) {
    // Unsigned, so that a host's overlong version wraps instead of overflowing.
    unsigned folded = 0;
    // "1.2.3" runs through 1, 102 and 10203. A part of 100 or more carries into the one before it,
    // so "1.100" gives 200 like "2.0".
    for (const int part : Tools::splitStrToIntArr(version, "."))
        folded = folded * 100 + static_cast<unsigned>(part);
    return static_cast<int>(folded);
}

void AppInfo::SetDesignInfo() {
    AppSettings& settings = AppSettings::Current();
    settings.multiTouch = false;
    settings.targetFrameRate = AppSettings::kDefaultFrameRate;
    settings.sleepTimeout = AppSettings::kNeverSleep;
    QualitySettings::Current().vSyncCount = 0;
    RenderScene::Get().ambientLight = Color::White();
}

} // namespace billiards
