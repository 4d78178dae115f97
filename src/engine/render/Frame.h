#pragma once

#include "engine/render/DrawList.h"

namespace engine {

struct Lighting {
    Color ambient;
    /// Black when there is no light.
    Color light = Color::Black();
    Vector3 towardsLight = Vector3::Up();
};

/// One camera's share of a frame, or the overlay's.
struct Pass {
    /// In screen pixels.
    Rect viewport;
    /// View space has x right, y up and z ahead.
    Matrix4 worldToView;
    Matrix4 projection;
    bool orthographic = true;
    std::optional<Color> clearColor;
    bool clearDepth = false;
    /// How many pixels the anti-aliasing post pass follows an edge; 0 for no such pass.
    int edgeSearchSteps = 0;
    DrawList list;
};

/// Everything that the graphics device needs to draw a picture. Making one takes no graphics context.
struct Frame {
    PixelSize size;
    Lighting lighting;
    int multisamples = 0;
    bool anisotropic = false;
    std::vector<Pass> passes;
};

} // namespace engine
