/*
 * Adds the two table managers to the registry, each under its own class name.
 */
#include "physics/Physics.h"

#include "engine/scene/Registry.h"
#include "physics/PhysicsManager.h"

namespace billiards::physics {

void RegisterComponents(Registry& registry) {
    registry.Add<PoolPhysicsManager>("PoolPhysicsManager");
    registry.Add<SnookerPhysicsManager>("SnookerPhysicsManager");
}

} // namespace billiards::physics
