#pragma once

#include "engine/core/Data.h"
#include "engine/render/Mesh.h"

// Both meshes take the picture "table" projected straight down. From above, every edge that shows is therefore a
// painted, smooth one, and the shapes only decide what hides a ball.
namespace art {

using namespace engine;

/// Bed, cushions, rails, pockets and legs. Settings: "table", which is "pool" or "snooker"; "floor", its height.
MeshData GenerateTable(const Data& settings);

/// Discs stacked in each pocket, lowest first. Drawn half clear after the balls, they let a ball fade into the dark as
/// it drops. Settings: "table".
MeshData GeneratePocketGloom(const Data& settings);

} // namespace art
