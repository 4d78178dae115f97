/*
 * Wraps Bullet's dynamic bounding volume tree, with one leaf for each collider. A map from serial
 * to leaf lets a collider be removed without a search, and queries return the pointers stored in
 * the leaves.
 */
#include "engine/rigid/detail/ColliderTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <map>

namespace engine::rigid {
namespace {

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(Export<btVector3>(bounds.min), Export<btVector3>(bounds.max));
}

struct LeafCollector : btDbvt::ICollide {
    explicit LeafCollector(std::vector<const ColliderState*>& found) : found(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<const ColliderState*>(leaf->data)); }

    std::vector<const ColliderState*>& found;
};

} // namespace

struct ColliderTree::Impl {
    btDbvt tree;
    std::map<int, btDbvtNode*> leafBySerial;
};

ColliderTree::ColliderTree() : m_impl(std::make_unique<Impl>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Insert(ColliderState& collider) {
    // The leaf keeps this address, so the collider must stay in place until it is removed.
    m_impl->leafBySerial[collider.serial] = m_impl->tree.insert(VolumeOf(collider.bounds), &collider);
}

void ColliderTree::Remove(const ColliderState& collider) {
    // The collider must be in the tree, as `mapped` on an empty node is undefined.
    m_impl->tree.remove(m_impl->leafBySerial.extract(collider.serial).mapped());
}

void ColliderTree::Query(const Bounds& bounds, std::vector<const ColliderState*>& found) const {
    found.clear();
    LeafCollector collector(found);
    m_impl->tree.collideTV(m_impl->tree.m_root, VolumeOf(bounds), collector);
    // Tree order depends on its layout; serials give a repeatable one.
    std::ranges::sort(found, {}, &ColliderState::serial);
}

} // namespace engine::rigid
