/*
 * Hands out nodes by key, taking a pooled one if allowed and otherwise copying a template or
 * source node. Returned nodes are parented to this component's node, which is kept across scenes,
 * and wait in a queue under their key. Both getters and the cleanup draw from that queue through
 * TakePooled.
 */
#include "foundation/scene/SceneNodePoolContain.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "foundation/scene/AssetLookup.h"

namespace billiards {

SceneNodePoolContain& SceneNodePoolContain::GetInstance() {
    static Handle<SceneNodePoolContain> instance;
    if (!instance) {
        constexpr const char* kNodeName = "SceneNodePoolContain";
        Handle<Node> node = World::Current().Find(kNodeName);
        if (!node) {
            node = Node::Create(kNodeName);
            node->KeepAcrossScenes();
        }
        instance = node->AddComponent<SceneNodePoolContain>();
    }
    return *instance;
}

Handle<Node> SceneNodePoolContain::GetSceneNode(int type, const std::string& key, bool bFind) {
    if (Handle<Node> pooled = bFind ? TakePooled(key) : nullptr)
        return pooled;
    const auto found = AssetLookup::FindAsset ? AssetLookup::FindAsset(type, key) : AssetLookup::Found{};
    if (!found.node && !found.asset) {
        Log::Error("obj[{}] == null", key);
        return nullptr;
    }
    if (const auto* tree = dynamic_cast<const Template*>(found.asset.get()))
        return tree->Instantiate();
    // The pool has been tried or bypassed above, so the overload must only clone. It also logs the
    // case of an asset that is no template and comes without a node.
    return GetSceneNode(key, found.node, false);
}

Handle<Node> SceneNodePoolContain::GetSceneNode(const std::string& key, Handle<Node> obj, bool bFind) {
    if (Handle<Node> pooled = bFind ? TakePooled(key) : nullptr)
        return pooled;
    if (obj)
        return obj->Clone();
    Log::Error("pGetObj[{}] == null", key);
    return nullptr;
}

void SceneNodePoolContain::ReturnSceneNode(const std::string& key, Handle<Node> go, bool isHide) {
    if (!go)
        return;
    go->SetParent(&GetNode());
    if (isHide)
        go->SetActive(false);
    m_pooled[key].push_back(std::move(go));
}

void SceneNodePoolContain::DestroySceneNode(const std::string& key) {
    // TakePooled removes what it returns, so the loop ends once the key has no usable handle left.
    while (const Handle<Node> node = TakePooled(key))
        node->Destroy();
}

Handle<Node> SceneNodePoolContain::TakePooled(const std::string& key) {
    Handle<Node> node;
    // The pop runs after the body, so the node taken leaves the queue too, and empty handles
    // before it are dropped: from {empty, A, B} this returns A and leaves B.
    for (auto& nodes = m_pooled[key]; !node && !nodes.empty(); nodes.pop_front())
        node = nodes.front();
    return node;
}

} // namespace billiards
