#include "match/view3d/ViewParts.h"

#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

namespace billiards {

Handle<Node> RequireTemplate(const std::string& asset) {
    Handle<Node> node = AssetUtil::GetNode(AssetGroup::kScene, asset);
    if (!node)
        throw std::runtime_error("the template \"" + asset + "\" is not loaded");
    return node;
}

Handle<Node> SpawnTemplate(const std::string& asset, const Handle<Node>& parent, std::string name) {
    Handle<Node> copy = RequireTemplate(asset)->Clone(parent);
    copy->SetName(std::move(name));
    copy->SetActive(true);
    return copy;
}

float YawFromBack(Vector3 direction) {
    return SignedAngle(-Vector3::Forward(), direction.WithY(0), Vector3::Up());
}

} // namespace billiards
