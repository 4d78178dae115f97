#pragma once

#include "engine/render/gl/GlProgram.h"

// Every shader writes colour with alpha multiplied in.
namespace engine::shaders {

/// The vertex attributes' locations.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal };

extern const ShaderSource kUnlit;
extern const ShaderSource kMasked;
extern const ShaderSource kLit;
/// These two make their own four vertices, to be drawn as a strip.
extern const ShaderSource kSphere;
extern const ShaderSource kEdgeSmoothing;

} // namespace engine::shaders
