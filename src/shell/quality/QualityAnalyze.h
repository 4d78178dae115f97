#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <string>
#include <vector>

namespace billiards {

/// Samples the frame rate once a second. When the average is too low, it leaves a note in the preferences that the
/// next start should use a lower quality level. Then it removes itself.
class QualityAnalyze final : public Component {
public:
    /// A flag for the game's own use.
    static void SetQualityAnalyze(bool value) { bQualityAnalyze = value; }
    static bool GetQualityAnalyze() { return bQualityAnalyze; }

    /// How many samples to take.
    void SetCollectNum(int iNum) { iCollectNum = iNum; }
    /// The share of the target frame rate that the average must reach.
    void SetFPSQuota(float fQuota) { fFPSQuota = fQuota; }
    /// Starts sampling; the note goes under this key.
    void CollectBefore(std::string key = "QualityAnalyzeLevel");
    /// Judges the samples taken so far; with none, it leaves no note.
    void CollectComplete();
    /// Removes the component without judging.
    void StopAnalyze();

    void OnFrame() override;

private:
    void Analyze() const;

    static inline bool bQualityAnalyze = false;

    std::vector<int> lisFPS;
    int iFPSFrame = 0;
    /// The game time of the last sample, in milliseconds.
    double fLastTime = 0;
    bool bUpdate = false;
    int iCollectNum = 60;
    float fFPSQuota = 0.8f;
    std::string strKey;
};

} // namespace billiards
