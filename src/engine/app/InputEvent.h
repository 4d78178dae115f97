#pragma once

#include "engine/ui/input/UIEventHandler.h"

#include <string>

namespace engine {

using Key = UIKey;

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, Scroll, KeyDown, Text };

    bool HasPosition() const { return type <= Type::PointerUp; }

    Type type = Type::PointerMove;
    /// In screen pixels, for the three pointer events.
    Vector2 position;
    /// Notches of the wheel, positive away from the user.
    float scroll = 0;
    Key key = Key::Escape;
    /// UTF-8.
    std::string text;
};

} // namespace engine
