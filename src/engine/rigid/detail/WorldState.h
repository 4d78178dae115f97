/*
 * Gathers the state of one simulation in a plain struct that its users share by reference.
 */
#pragma once

#include "engine/rigid/detail/BodyState.h"
#include "engine/rigid/detail/ColliderTree.h"
#include "engine/rigid/detail/Slots.h"

#include <bitset>

namespace engine::rigid {

struct WorldState {
    explicit WorldState(const RigidSettings& settings) : settings(settings) {}

    // Only the row of `a` is read, so an ignored pair must be set in both orders to hold in both.
    bool LayersMeet(int a, int b) const { return !ignoredLayers[a][b]; }

    RigidSettings settings;
    Slots<BodyState> bodies;
    Slots<ColliderState> colliders;
    int collidersMade = 0;
    ColliderTree tree;
    std::array<std::bitset<kRigidLayerCount>, kRigidLayerCount> ignoredLayers;
};

inline int CheckedLayer(int layer) {
    if (layer < 0 || layer >= kRigidLayerCount)
        throw std::out_of_range("there is no such collision layer");
    return layer;
}

} // namespace engine::rigid
