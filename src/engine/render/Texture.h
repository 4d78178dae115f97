#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DevicePixels.h"
#include "engine/render/GpuCopy.h"
#include "engine/scene/Asset.h"

#include <future>
#include <utility>

namespace engine {

struct TextureOptions {
    /// For pictures shown at less than half their size; slower to draw.
    bool mipmaps = false;
    /// Tiles instead of stretching its edge.
    bool repeat = false;

    /// Reads the members of these names, if there are any.
    static TextureOptions FromData(const Data& data);
};

/// A picture to draw with. Texture coordinates run from (0, 0) at its bottom-left corner to (1, 1).
///
/// Record "texture": data {"mipmaps": false, "repeat": false}, both optional; the blob is a PNG or JPEG file, which is
/// checked at once and made ready for the graphics device on another thread, so that it is mostly ready when it is
/// first drawn. Such a texture keeps its file, and unpacks it again only when its pixels are asked for.
class Texture : public Asset {
public:
    /// Rows first..end-1, counted from the top.
    struct Rows {
        int first = 0, end = 0;
    };

    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// Starts unpacking an image file on another thread. Throws DataError for a damaged one.
    Texture(Bytes imageFile, TextureOptions options);

    /// Unpacks a PNG or JPEG file at once. Throws DataError for a damaged one.
    static std::shared_ptr<Texture> FromImageFile(ByteView file);
    static std::shared_ptr<Texture> Decode(const AssetRecord& record, AssetResolver& resolver);

    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    const TextureOptions& Options() const { return m_options; }

    /// Unpacks the file, the first time and again after ReleasePixels.
    const Bitmap& Pixels() const;
    /// Replaces a part, whose top-left corner is x pixels from the left and y from the top. From then on the
    /// texture holds on to its pixels, since its file no longer shows them.
    void Write(const Bitmap& part, int x, int y);

    /// For the graphics device: its copy, and the rows written since it last asked.
    GpuSlot& Gpu() const { return m_gpu; }
    Rows TakeChangedRows() const { return std::exchange(m_changed, {}); }
    /// For the graphics device, to make its copy: what the other thread made ready, waiting for it if need be, or else
    /// what the pixels give.
    DevicePixels TakeDevicePixels() const;
    /// For the graphics device, once its copy is complete: frees the pixels where the file can give them again.
    void ReleasePixels() const;

private:
    bool HasPixels() const { return m_pixels.Size() == m_size; }
    Bitmap Blank(const DataError& error) const;

    PixelSize m_size;
    TextureOptions m_options;
    /// Null for a texture that was made from pixels, or written to.
    std::shared_ptr<const Bytes> m_file;
    mutable std::future<DevicePixels> m_unpacking;
    mutable Bitmap m_pixels;
    mutable Rows m_changed;
    mutable GpuSlot m_gpu;
};

} // namespace engine
