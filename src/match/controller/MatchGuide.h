#pragma once

#include "engine/scene/Handle.h"
#include "foundation/Engine.h"

#include <string_view>

namespace billiards {

/// A first-play guide, as the controls and the controller know it. While there is one, shots stay on this client.
class MatchGuide {
public:
    /// A guide sets this when it is made; it empties when the guide is destroyed.
    static inline Handle<MatchGuide> Instance;

    static bool IsShowingGuide() { return static_cast<bool>(Instance); }
    /// Tells the guide of a control's event and gives its answer; true when there is no guide.
    static bool Allows(std::string_view control, std::string_view event, float value = 0) {
        return !Instance || Instance->CallBack_Event(control, event, value);
    }

    virtual ~MatchGuide() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// The control is "power", "wheel" or "stick"; the event "pointer_down", "pointer_drag", "pointer_up" or
    /// "pointer_click". False refuses it.
    virtual bool CallBack_Event(std::string_view control, std::string_view event, float value) = 0;
    /// A practice shot has come to rest.
    virtual void ShowNextStep() = 0;
};

} // namespace billiards
