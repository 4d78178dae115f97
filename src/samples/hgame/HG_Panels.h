#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "samples/common/CaptionPanel.h"
#include "shell/panels/MsgBoxPanel.h"

namespace billiards::samples {

/// The landscape sample's screen.
class HG_GamePanel final : public CaptionPanel {
public:
    void InitGameInfo() { ShowCaption("这是个横版游戏"); }
};

/// A loading bar with its percentage.
class HG_LoadingPanel final : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/HG_LoadingPanel";

    /// The one that was created last.
    static inline Handle<HG_LoadingPanel> loading;
    static Handle<HG_LoadingPanel> GetInstance() { return loading; }

    Handle<Text> textProcess;
    Handle<Image> imageProcess;

    /// 0 to 1; it never shows less than 1%.
    void SetProcess(float process);
    void ShowUI(bool active, bool /*mask*/ = false) { GetNode().SetActive(active); }

    void Describe(Fields& fields) override;
    void OnCreate() override { loading = this; }
};

/// The plain message box, but for the place of a confirm button that stands alone.
class HG_MsgBoxPanel final : public MsgBoxPanel {
public:
    static constexpr const char* kTemplate = "Prefabs/HG_MsgBoxPanel";

private:
    Vector3 LoneConfirmPosition() const override { return {0, -94, 0}; }
};
#include "engine/scene/Node.h"

} // namespace billiards::samples
