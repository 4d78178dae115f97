/*
 * Clones the scene's templates for the 3D view and turns a direction into a yaw.
 */
#include "match/view3d/ViewParts.h"

#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {

Handle<Node> SpawnTemplate(const std::string& asset, const Handle<Node>& parent, std::string name) {
    // The name and the active state are set on the clone alone.
    Handle<Node> copy = AssetUtil::RequireNode(AssetGroup::kScene, asset)->Clone(parent);
    copy->SetName(std::move(name));
    copy->SetActive(true);
    return copy;
}

float YawFromBack(Vector3 direction) {
    return SignedAngle(-Vector3::Forward(), direction.WithY(0), Vector3::Up());
}

} // namespace billiards
