/*
 * Looks up nodes below a parent by path, and attaches nodes to a new parent with a reset position
 * and scale.
 */
#include "foundation/scene/TransformUtil.h"

#include "engine/core/Log.h"
#include "foundation/util/Strings.h"

#include <algorithm>

namespace billiards {

Handle<Node> TransformUtil::getChildTrans(Node& parent, std::string_view path) {
    // Node::Find would take ".." for the parent, but these paths only lead downwards.
    const bool climbs = path.find("..") != std::string_view::npos && std::ranges::count(Split(path, "/"), "..") > 0;
    // Only a whole ".." part is refused: "a/../b" gives a logged miss, while "a..b" is still
    // looked up as a name.
    Handle<Node> child = climbs ? nullptr : parent.Find(path);
    if (!child)
        Log::Error("{} has no child named {}", parent.Name(), path);
    return child;
}

void TransformUtil::setChildParent(Handle<Node> parent, Handle<Node> go, bool worldPositionStays) {
    if (!go)
        return;
    go->SetActive(true);
    go->SetParent(std::move(parent), worldPositionStays ? Keep::World : Keep::Local);
    // Reset after SetParent, which may change the local values to keep the world placement.
    go->SetLocalPosition({});
    go->SetLocalScale(Vector3::One());
}

} // namespace billiards
