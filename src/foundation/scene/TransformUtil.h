#pragma once

#include "engine/scene/Node.h"
#include "foundation/Engine.h"

namespace billiards {

/// Finds the parts of a screen by paths of direct-child names, such as "UI Canvas/100". Inactive children count.
struct TransformUtil {
    /// The parent itself for an empty path. A miss is logged as an error and gives an empty handle.
    static Handle<Node> getChildTrans(Node& parent, std::string_view path);
    static Handle<Node> getChildTrans(const Handle<Node>& parent, std::string_view path) {
        return getChildTrans(*parent, path);
    }
    static Handle<Node> getChildTrans(const Component& parent, std::string_view path) {
        return getChildTrans(parent.GetNode(), path);
    }

    /// The first T on that child. The parent is a node, its handle or a component.
    template <class T, class Parent>
    static Handle<T> getComponent(Parent&& parent, std::string_view path) {
        const Handle<Node> child = getChildTrans(parent, path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    /// Shows the node and puts it at the parent's origin, at scale 1.
    static void setChildParent(Handle<Node> parent, Handle<Node> go, bool worldPositionStays = false);
};

} // namespace billiards
