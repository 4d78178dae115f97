/*
 * Makes the asset and component types of rendering known to a registry, each under a name.
 */
#include "engine/render/RegisterRender.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterRender(Registry& registry) {
    // These names are the kinds of record that the classes decode, such as "mesh" for Mesh, so
    // renaming one cuts off the records that use it.
    registry.AddAsset<Texture>("texture");
    registry.AddAsset<Sprite>("sprite");
    registry.AddAsset<SpriteAtlas>("atlas");
    registry.AddAsset<Mesh>("mesh");
    registry.AddAsset<Material>("material");
    registry.AddAsset<RenderPipeline>("pipeline");

    // Components go through Add and assets through AddAsset; a new component of this folder needs
    // its line here.
    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<SortingGroup>("SortingGroup");
    registry.Add<SpriteMask>("SpriteMask");
}

} // namespace engine
