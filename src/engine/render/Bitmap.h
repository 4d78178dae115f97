#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Math.h"

namespace engine {

/// A colour in eight bits a channel.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Clamps and rounds each channel.
    static constexpr Color32 From(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
    /// With alpha multiplied into the other channels.
    static constexpr Color32 Premultiplied(Color c) {
        const float alpha = Clamp01(c.a);
        return From({c.r * alpha, c.g * alpha, c.b * alpha, alpha});
    }
    constexpr Color ToColor() const { return Color(r, g, b, a) * (1.0f / 255); }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Channel(float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
    }
};

struct PixelSize {
    int width = 0, height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory, alpha not multiplied in. As in an image file, row 0 is the top one.
class Bitmap {
public:
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    /// Throws std::invalid_argument for a side outside 0..kMaxSide.
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file. Throws DataError for one that is cut, damaged or too large.
    static Bitmap Decode(ByteView file);
    /// Makes the checks of Decode that need no unpacking, checksums among them, and gives the size.
    static PixelSize Inspect(ByteView file);
    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality = 90) const;

    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    PixelSize Size() const { return m_size; }
    Color32& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_size.width + x]; }
    Color32 At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_size.width + x]; }
    std::span<Color32> Pixels() { return m_pixels; }
    std::span<const Color32> Pixels() const { return m_pixels; }

    /// Copies `source` in with its top-left corner at (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    /// Filtered to another size.
    Bitmap Resized(int width, int height) const;

    bool operator==(const Bitmap&) const = default;

private:
    PixelSize m_size;
    std::vector<Color32> m_pixels;
};

} // namespace engine
