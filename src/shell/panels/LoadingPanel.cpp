/*
 * Drives a progress bar by resizing its image, so the progress is kept nowhere but in the width.
 */
#include "shell/panels/LoadingPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace billiards {

void LoadingPanel::SetProcess(float process) {
    constexpr Vector2 kFullBar{800, 20};
    constexpr float kLeastShown = 0.01f;
    // 0.25 gives a width of 200; 0 is raised to 0.01 and gives 8.
    imageProcess->GetNode().SetSize({std::max(kLeastShown, process) * kFullBar.x, kFullBar.y});
}

void LoadingPanel::ShowUI(bool active, bool /*mask*/) {
    GetNode().SetActive(active);
}

void LoadingPanel::Describe(Fields& fields) {
    fields.Add("imageProcess", imageProcess);
}

} // namespace billiards
