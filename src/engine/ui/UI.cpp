/*
 * Hands a Registry the font asset type and the UI component types, each component under a string
 * equal to its class name. It is one run of independent calls and keeps no state here.
 */
#include "engine/ui/UI.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Spinner.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/input/EventTrigger.h"

namespace engine {

void RegisterUI(Registry& registry) {
    // Assets go in through AddAsset and components through Add, so a new component needs its
    // header above and one Add line below.
    registry.AddAsset<Font>("font");
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<EventTrigger>("EventTrigger");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<LayoutGroup>("LayoutGroup");
    registry.Add<Mask>("Mask");
    registry.Add<RawImage>("RawImage");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<Scrollbar>("Scrollbar");
    registry.Add<Slider>("Slider");
    registry.Add<Spinner>("Spinner");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
    // ToggleGroup has no header of its own above; its declaration comes in through one of the
    // others.
    registry.Add<ToggleGroup>("ToggleGroup");
}

} // namespace engine
