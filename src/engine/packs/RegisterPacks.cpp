/*
 * Ties the record types "text" and "scene" to the asset classes that decode them.
 */
#include "engine/packs/RegisterPacks.h"

#include "engine/packs/SceneAsset.h"
#include "engine/packs/TextAsset.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterPacks(Registry& registry) {
    registry.AddAsset<TextAsset>("text");
    registry.AddAsset<SceneAsset>(std::string(SceneAsset::kType));
}

} // namespace engine
