#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

/// Immediate-mode widgets for developer tools; see Overlay. They are on screen in the frames in which they are called.
/// Rectangles are in pixels from the screen's top-left corner, and texts are UTF-8.
class Gui {
public:
    /// Lets touches through.
    virtual void Label(Rect area, std::string_view text) = 0;
    /// True in the frame in which it is clicked.
    virtual bool Button(Rect area, std::string_view text) = 0;
    /// Lines of any number and length, to be scrolled by the wheel or the bars. `scroll` is in pixels.
    virtual void TextView(Rect area, std::string_view text, Vector2& scroll) = 0;

protected:
    ~Gui() = default;
};

} // namespace engine
