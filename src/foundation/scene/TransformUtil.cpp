#include "foundation/scene/TransformUtil.h"

#include "engine/core/Log.h"

namespace billiards {

Handle<Node> TransformUtil::getChildTrans(Node& parent, std::string_view path) {
    Handle<Node> child = parent.Find(path);
    if (!child)
        Log::Error("{} has no child named {}", parent.Name(), path);
    return child;
}

void TransformUtil::setChildParent(Handle<Node> parent, Handle<Node> go, bool worldPositionStays) {
    if (!go)
        return;
    go->SetActive(true);
    go->SetParent(std::move(parent), worldPositionStays ? Keep::World : Keep::Local);
    go->SetLocalPosition({});
    go->SetLocalScale(Vector3::One());
}

} // namespace billiards
