#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuCopy.h"
#include "engine/scene/Asset.h"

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
/// checked at once but unpacked only when its pixels are first needed.
class Texture : public Asset {
public:
    /// Rows first..end-1, counted from the top.
    struct Rows {
        int first = 0, end = 0;
    };

    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// Keeps an image file packed until it is needed. Throws DataError for a damaged one.
    Texture(Bytes imageFile, TextureOptions options);

    /// Unpacks a PNG or JPEG file at once. Throws DataError for a damaged one.
    static std::shared_ptr<Texture> FromImageFile(ByteView file);
    static std::shared_ptr<Texture> Decode(const AssetRecord& record, AssetResolver& resolver);

    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    const TextureOptions& Options() const { return m_options; }

    const Bitmap& Pixels() const;
    /// Replaces a part, whose top-left corner is x pixels from the left and y from the top.
    void Write(const Bitmap& part, int x, int y);

    /// For the graphics device: its copy, and the rows written since it last asked.
    GpuSlot& Gpu() const { return m_gpu; }
    Rows TakeChangedRows() const { return std::exchange(m_changed, {}); }

private:
    PixelSize m_size;
    TextureOptions m_options;
    mutable Bytes m_file;
    mutable Bitmap m_pixels;
    mutable Rows m_changed;
    mutable GpuSlot m_gpu;
};

} // namespace engine
