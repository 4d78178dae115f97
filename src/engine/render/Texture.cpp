/*
 * Holds a picture as an image file, as pixels or as both, and hands it to the graphics device. A
 * texture made from a file starts unpacking on a worker; TakeDevicePixels collects that result,
 * and Pixels decodes the file separately when asked. Write makes the pixels the only source and
 * records which rows the device must fetch again.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/Workers.h"

#include <algorithm>

namespace engine {

TextureOptions TextureOptions::FromData(const Data& data) {
    if (data.IsNull())
        return {};
    return {data.Get("mipmaps", false).AsBool(), data.Get("repeat", false).AsBool()};
}

// The size is read before the bitmap is moved away, because m_size is declared before m_pixels.
Texture::Texture(Bitmap pixels, TextureOptions options)
    : m_size(pixels.Size()), m_options(options), m_pixels(std::move(pixels)) {}

// The order of the members matters: the size is read before the file is moved, and m_file is set
// before the task copies it. The task holds its own share of the file, so the texture may drop its
// share meanwhile.
Texture::Texture(Bytes imageFile, TextureOptions options)
    : m_size(Bitmap::Inspect(imageFile)), m_options(options),
      m_file(std::make_shared<const Bytes>(std::move(imageFile))),
      m_unpacking(Workers::Shared().Run(
          [file = m_file, mipmaps = options.mipmaps] { return DevicePixels::From(Bitmap::Decode(*file), mipmaps); })) {}

std::shared_ptr<Texture> Texture::FromImageFile(ByteView file) {
    return std::make_shared<Texture>(Bitmap::Decode(file));
}

std::shared_ptr<Texture> Texture::Decode(const AssetRecord& record, AssetResolver&) {
    if (!record.data.IsNull())
        record.data.AllowOnly({"mipmaps", "repeat"});
    return std::make_shared<Texture>(record.blob, TextureOptions::FromData(record.data));
}

const Bitmap& Texture::Pixels() const {
    if (m_file && !HasPixels()) {
        try {
            m_pixels = Bitmap::Decode(*m_file);
        } catch (const DataError& error) {
            // The blank has the full size and so counts as present, which keeps a damaged file
            // from being decoded and logged at each call.
            m_pixels = Blank(error);
        }
    }
    return m_pixels;
}

DevicePixels Texture::TakeDevicePixels() const {
    // The exchange lets the result be used once. A later copy, such as one for another context, is
    // made from Pixels.
    if (std::future<DevicePixels> unpacking = std::exchange(m_unpacking, {}); unpacking.valid()) {
        try {
            return unpacking.get();
        } catch (const DataError& error) {
            return DevicePixels::From(Blank(error), m_options.mipmaps);
        }
    }
    return DevicePixels::From(Pixels(), m_options.mipmaps);
}

Bitmap Texture::Blank(const DataError& error) const {
    Log::Error("Texture \"{}\" stays blank: {}", Name(), error.what());
    return Bitmap(Width(), Height());
}

void Texture::ReleasePixels() const {
    // Without a file, the pixels are the only copy and must stay.
    if (m_file && m_changed.first >= m_changed.end)
        m_pixels = Bitmap();
}

void Texture::Write(const Bitmap& part, int x, int y) {
    // Must come before the file is dropped, since the pixels may have to be decoded from it.
    Pixels();
    m_file.reset();
    // The worker's result would lack this change.
    m_unpacking = {};
    m_pixels.Paste(part, x, y);
    // A part 5 rows high at y = -2 changes rows 0 to 2, so the range is 0..3.
    const Rows rows{std::max(y, 0), std::min(y + part.Height(), Height())};
    if (rows.first >= rows.end)
        return;
    // An empty range must not be merged, as its first = 0 would pull in all rows from the top.
    // Rows 2..4 and 10..12 merge into 2..12.
    const bool clean = m_changed.first >= m_changed.end;
    m_changed = clean ? rows : Rows{std::min(m_changed.first, rows.first), std::max(m_changed.end, rows.end)};
}

} // namespace engine
