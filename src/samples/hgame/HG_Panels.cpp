/*
 * Shows loading progress both as a percentage and as the fill of an image.
 */
#include "samples/hgame/HG_Panels.h"

#include <algorithm>
#include <fmt/format.h>

namespace billiards::samples {

void HG_LoadingPanel::Describe(Fields& fields) {
    fields.Add("textProcess", textProcess);
    fields.Add("imageProcess", imageProcess);
}

void HG_LoadingPanel::SetProcess(float process) {
    constexpr float kLeastShown = 0.01f;
    // Raises small values only: 0 becomes 0.01 and shows 1%. The cast below cuts fractions, so
    // 0.456 shows 45%.
    const float shown = std::max(process, kLeastShown);
    textProcess->SetText(fmt::format("{}%", static_cast<int>(shown * 100)));
    imageProcess->SetFillAmount(shown);
}

} // namespace billiards::samples
