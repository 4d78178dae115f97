#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// The surface that the game is drawn on, window or not. Pixels count from its bottom-left corner.
class Screen {
public:
    static constexpr PixelSize kDefaultSize{1280, 720};

    static int Width();
    static int Height();
    static Vector2 Size();
    static bool IsPortrait() { return Height() >= Width(); }
    static float Dpi();

    /// For the application, and for tests that have none.
    static void SetSize(PixelSize size);
    static void SetDpi(float dpi);
};

} // namespace engine
