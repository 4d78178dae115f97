#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

namespace engine {
class Image;
}

namespace billiards {

/// A bare progress bar.
class LoadingPanel final : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/LoadingPanel";

    /// The one that was created last.
    static inline Handle<LoadingPanel> loading;
    static Handle<LoadingPanel> GetInstance() { return loading; }

    Handle<Image> imageProcess;

    /// 0 to 1; a sliver of the bar always shows.
    void SetProcess(float process);
    void ShowUI(bool active, bool mask = false);

    void Describe(Fields& fields) override;
    void OnCreate() override { loading = this; }
};

} // namespace billiards
