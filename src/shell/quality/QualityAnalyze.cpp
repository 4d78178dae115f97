/*
 * Counts frames, turns them into one rate per second of game time, and judges the average once
 * enough samples are in. CollectBefore clears the samples and arms OnFrame, which does nothing
 * until then. CollectComplete may come from OnFrame or from outside, and in both cases the
 * component is destroyed afterwards.
 */
#include "shell/quality/QualityAnalyze.h"

#include "engine/app/AppSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "shell/quality/QualityFactory.h"

#include <algorithm>
#include <numeric>

namespace billiards {
namespace {

constexpr double kSampleMilliseconds = 1000;

double GameMilliseconds() {
    return Clock::Time() * 1000;
}

// Levels without a note here, such as VeryLow, leave the stored value under the key as it was.
const char* DowngradeNote(QualityLevel level) {
    switch (level) {
    case QualityLevel::High: return "HighLow";
    case QualityLevel::Medium: return "MediumLow";
    case QualityLevel::Low: return "Low";
    default: return nullptr;
    }
}

} // namespace

void QualityAnalyze::CollectBefore(std::string key) {
    lisFPS.clear();
    iFPSFrame = 0;
    strKey = std::move(key);
    fLastTime = GameMilliseconds();
    bUpdate = true;
}

void QualityAnalyze::CollectComplete() {
    if (!lisFPS.empty())
        Analyze();
    StopAnalyze();
}

void QualityAnalyze::StopAnalyze() {
    bUpdate = false;
    Destroy();
}

void QualityAnalyze::OnFrame() {
    if (!bUpdate)
        return;
    ++iFPSFrame;
    const double fNowTime = GameMilliseconds();
    const double fTotalTime = fNowTime - fLastTime;
    if (fTotalTime < kSampleMilliseconds)
        return;
    // Dividing by the time that really passed corrects for a late frame: 45 frames in 1500 ms
    // count as 30, not 45.
    lisFPS.push_back(static_cast<int>(iFPSFrame * kSampleMilliseconds / fTotalTime));
    iFPSFrame = 0;
    fLastTime = fNowTime;
    if (std::ssize(lisFPS) >= iCollectNum)
        CollectComplete();
}

void QualityAnalyze::Analyze() const {
    // A minimum of 0 means "none yet", so the sample after a zero replaces it.
    int lowest = 0;
    for (const int sample : lisFPS)
        lowest = lowest == 0 ? sample : std::min(lowest, sample);
    const int average = std::accumulate(lisFPS.begin(), lisFPS.end(), 0) / static_cast<int>(lisFPS.size());
    Log::Info("iMaxFPS:{},iMinFPS:{},iAvgFPS:{}", std::ranges::max(lisFPS), lowest, average);

    // With a target of 60 and a quota of 0.8 the limit is 48, so an average of 47 leaves a note.
    // The average is a whole number, rounded down.
    if (fFPSQuota * static_cast<float>(AppSettings::Current().targetFrameRate) > static_cast<float>(average)) {
        if (const char* note = DowngradeNote(QualityFactory::GetQualityLevel()))
            Preferences::SetString(strKey, note);
        Preferences::Save();
    }
}

} // namespace billiards
