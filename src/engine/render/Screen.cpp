/*
 * Holds the size and density of the drawing surface in two globals, which the setters change and
 * all the other methods read.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

PixelSize g_screenSize = Screen::kDefaultSize;
float g_screenDpi = 96;

} // namespace

int Screen::Width() {
    return g_screenSize.width;
}

int Screen::Height() {
    return g_screenSize.height;
}

Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Screen::Dpi() {
    return g_screenDpi;
}

void Screen::SetSize(PixelSize size) {
    // Neither side can be 0, so dividing by one stays defined: 0 x 0 becomes 1 x 1.
    g_screenSize = {std::clamp(size.width, 1, Bitmap::kMaxSide), std::clamp(size.height, 1, Bitmap::kMaxSide)};
}

void Screen::SetDpi(float dpi) {
    g_screenDpi = dpi;
}

} // namespace engine
