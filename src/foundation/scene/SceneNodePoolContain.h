#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <deque>
#include <map>
#include <string>

namespace billiards {

/// Reusable nodes by key, first in, first out. The pool survives scene changes.
class SceneNodePoolContain final : public Component {
public:
    static SceneNodePoolContain& GetInstance();

    /// With `bFind` a pooled node, as it was returned; otherwise, or when there is none, a copy of the registered
    /// asset of that group and name. A failure is logged and gives an empty handle.
    Handle<Node> GetSceneNode(int type, const std::string& key, bool bFind = true);
    /// The same, with a copy of `obj`.
    Handle<Node> GetSceneNode(const std::string& key, Handle<Node> obj, bool bFind = true);
    /// A node that is returned twice is handed out twice.
    void ReturnSceneNode(const std::string& key, Handle<Node> go, bool isHide = true);
    void DestroySceneNode(const std::string& key);

private:
    Handle<Node> TakePooled(const std::string& key);

    std::map<std::string, std::deque<Handle<Node>>> m_pooled;
};

} // namespace billiards
