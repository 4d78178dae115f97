#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/BasePanel.h"

#include <string>

namespace billiards::samples {

/// The one screen of a sample game: a caption, and below it a button that sends "exit".
class CaptionPanel : public BasePanel {
public:
    Handle<Text> textGame;
    Handle<Button> btnExit;

    void OnClickExit();
    void OnClick(Handle<Node> /*go*/) override { OnClickExit(); }
    void Describe(Fields& fields) override;
    void OnCreate() override { RegisterButtonClick(); }

protected:
    void ShowCaption(std::string caption);
};

} // namespace billiards::samples
