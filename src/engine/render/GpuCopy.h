#pragma once

#include <memory>

namespace engine {

/// The graphics device's copy of a texture or mesh. The asset owns it, so it goes when the asset goes.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// Where an asset keeps that copy. It is empty until the asset is first drawn, and in a copy of the asset.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) = delete;

    std::unique_ptr<GpuCopy> copy;
};

} // namespace engine
