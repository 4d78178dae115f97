#include "engine/render/Bitmap.h"

#include "engine/core/Data.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";

std::uint32_t BigEndian32(ByteView bytes) {
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// The decoder skips checksums and would turn a flipped bit into a wrong picture.
void CheckPngChunks(ByteView chunks) {
    constexpr std::size_t kFrame = 12; // Length, type and checksum.
    while (chunks.size() >= kFrame && BigEndian32(chunks) <= chunks.size() - kFrame) {
        const std::size_t length = BigEndian32(chunks);
        const ByteView summed = chunks.subspan(4, 4 + length);
        if (crc32_z(0, summed.data(), summed.size()) != BigEndian32(chunks.subspan(8 + length)))
            throw DataError("the PNG image is damaged: wrong checksum");
        if (AsText(summed).starts_with("IEND"))
            return;
        chunks = chunks.subspan(kFrame + length);
    }
    throw DataError("the PNG image is cut short");
}

void CheckJpegEnd(std::string_view file) {
    const std::size_t lastScan = file.rfind(kJpegScan);
    if (lastScan == std::string_view::npos || file.find(kJpegEnd, lastScan) == std::string_view::npos)
        throw DataError("the JPEG image is cut short");
}

void AppendEncoded(void* target, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(target);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : m_size{width, height} {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument(fmt::format("a bitmap cannot be {}x{}", width, height));
    m_pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

PixelSize Bitmap::Inspect(ByteView file) {
    if (AsText(file).starts_with(kPngSignature))
        CheckPngChunks(file.subspan(kPngSignature.size()));
    else if (AsText(file).starts_with(kJpegStart))
        CheckJpegEnd(AsText(file));
    else
        throw DataError("not a PNG or JPEG image");

    PixelSize size;
    if (file.size() > INT_MAX ||
        !stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr))
        throw DataError("the image's header is damaged");
    if (size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide)
        throw DataError(fmt::format("the image is {}x{}; a side must be 1 to {}", size.width, size.height, kMaxSide));
    return size;
}

Bitmap Bitmap::Decode(ByteView file) {
    Inspect(file);
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr, kChannels),
        &stbi_image_free);
    if (!decoded)
        throw DataError("the image's pixels are damaged");
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.m_pixels.data()), decoded.get(), bitmap.Pixels().size_bytes());
    return bitmap;
}

Bytes Bitmap::EncodePng() const {
    Bytes file;
    if (m_pixels.empty() ||
        !stbi_write_png_to_func(AppendEncoded, &file, Width(), Height(), kChannels, m_pixels.data(), 0))
        throw std::runtime_error("cannot encode the bitmap as PNG");
    return file;
}

Bytes Bitmap::EncodeJpeg(int quality) const {
    Bytes file;
    if (!stbi_write_jpg_to_func(AppendEncoded, &file, Width(), Height(), kChannels, m_pixels.data(), quality))
        throw std::runtime_error("cannot encode the bitmap as JPEG");
    return file;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.Width(), Width());
    const int bottom = std::min(y + source.Height(), Height());
    for (int row = std::max(y, 0); row < bottom && left < right; ++row) {
        const std::size_t first = static_cast<std::size_t>(row - y) * source.Width() + (left - x);
        std::copy_n(&source.m_pixels[first], right - left, &At(left, row));
    }
}

Bitmap Bitmap::Resized(int width, int height) const {
    constexpr int kAlphaChannel = 3;
    Bitmap result(width, height);
    if (!m_pixels.empty() && !result.m_pixels.empty())
        stbir_resize_uint8_srgb(&m_pixels[0].r, Width(), Height(), 0, &result.m_pixels[0].r, width, height, 0,
                                kChannels, kAlphaChannel, 0);
    return result;
}

} // namespace engine
