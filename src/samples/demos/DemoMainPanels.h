#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/Engine.h"

#include <string>

namespace billiards::samples {

/// A demo's screen: it marks the safe area, tells what the host has handed over, and has a button that quits.
class DemoMainPanel : public Component {
public:
    static void OnClick_Quit();

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    /// Sizes the safe area, and puts the quit button in its corner.
    void LayOut(bool isLandscape);

    Handle<Button> m_btnQuit;
    Handle<Image> m_imgSafeArea;
    Handle<Text> m_textInfo;
};

/// The screen of both alone-scene demos, with a button that leads to the other.
class Demo_AS_MainPannel final : public DemoMainPanel {
public:
    void SetIsGameLandspace(bool bLandSpace);
    static void OnClick_ChangeScene();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    /// The info text without its last line, the game's orientation.
    std::string m_strText;
    bool m_bIsGameLandspace = true;
    Handle<Button> m_btnChangeScene;
};

/// The script-start demo's screen.
class Demo_MainPannel final : public DemoMainPanel {
public:
    void OnStart() override;
};

} // namespace billiards::samples
