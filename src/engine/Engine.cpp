/*
 * Registers the engine's classes in one call, the template asset directly and the rest through one
 * function for each subsystem, so a new subsystem needs its call here.
 */
#include "engine/Engine.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/packs/RegisterPacks.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/ui/UI.h"

namespace engine {

void RegisterComponents(Registry& registry) {
    registry.AddAsset<Template>("template");
    RegisterRender(registry);
    RegisterAnimation(registry);
    RegisterAudio(registry);
    RegisterPacks(registry);
    RegisterUI(registry);
}

} // namespace engine
