#pragma once

#include "engine/rigid/detail/ColliderState.h"

#include <memory>

namespace engine::rigid {

/// Finds colliders by their bounds.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    void Insert(ColliderState& collider);
    void Remove(const ColliderState& collider);
    /// Replaces `found`, in order of creation.
    void Query(const Bounds& bounds, std::vector<const ColliderState*>& found) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine::rigid
