#pragma once

namespace billiards {

/// The groups of the asset registry that scenes agree on.
struct AssetGroup {
    /// What a scene loads for itself, and destroys with itself.
    static constexpr int kScene = 2;
    /// What is loaded ahead of a scene, and outlives scene changes.
    static constexpr int kPreloaded = 99;
};

} // namespace billiards
