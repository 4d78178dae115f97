/*
 * Registers the 3D view's aim, camera and stick shadow components under their class names.
 */
#include "match/Match.h"

#include "engine/scene/Registry.h"
#include "match/view3d/Aim3D.h"
#include "match/view3d/CameraController.h"
#include "match/view3d/StickShadow.h"

namespace billiards::match {

void RegisterComponents(Registry& registry) {
    registry.Add<Aim3D>("Aim3D");
    registry.Add<CameraController>("CameraController");
    registry.Add<StickShadow>("StickShadow");
}

// Nothing is kept at file level here, so there is nothing to put back.
void Reset() {}

} // namespace billiards::match
