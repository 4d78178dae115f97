/*
 * Reads PNG and JPEG files into 8-bit RGBA pixels, writes them back, and pastes and resizes them.
 * Decoding begins with Inspect, which tells the format by its first bytes, looks for damage or a
 * missing end, and reads the size before memory for the pixels is taken. PNG then goes through
 * libpng straight into the bitmap's rows, JPEG through stb_image and one copy. Bad input ends in a
 * DataError, a failed encoding in a std::runtime_error.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Data.h"

#include <fmt/core.h>
#include <png.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";

// Needs at least four bytes. Only the first is widened by hand, since it alone could be shifted
// into an int's sign bit.
std::uint32_t BigEndian32(ByteView bytes) {
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// The decoder skips checksums and would turn a flipped bit into a wrong picture.
void CheckPngChunks(ByteView chunks) {
    constexpr std::size_t kFrame = 12; // Length, type and checksum.
    // The view starts at a chunk's length field on each turn. The size is tested first so that the
    // subtraction cannot wrap, and the length is never added to, so a huge one cannot overflow. An
    // empty chunk in exactly 12 bytes passes as 0 <= 0.
    while (chunks.size() >= kFrame && BigEndian32(chunks) <= chunks.size() - kFrame) {
        const std::size_t length = BigEndian32(chunks);
        // The checksum covers type and data but not the length. With 13 bytes of data that is 17
        // bytes from offset 4, and the stored checksum follows at 8 + 13 = 21.
        const ByteView summed = chunks.subspan(4, 4 + length);
        if (crc32_z(0, summed.data(), summed.size()) != BigEndian32(chunks.subspan(8 + length)))
            throw DataError("the PNG image is damaged: wrong checksum");
        // The summed bytes begin with the chunk's type. Whatever follows the end chunk is not
        // looked at.
        if (AsText(summed).starts_with("IEND"))
            return;
        chunks = chunks.subspan(kFrame + length);
    }
    throw DataError("the PNG image is cut short");
}

void CheckJpegEnd(std::string_view file) {
    // Searching from the last scan passes over an earlier end marker, such as that of an embedded
    // preview. Compressed data cannot imitate the marker, because JPEG puts a zero byte after a
    // 0xff there.
    const std::size_t lastScan = file.rfind(kJpegScan);
    if (lastScan == std::string_view::npos || file.find(kJpegEnd, lastScan) == std::string_view::npos)
        throw DataError("the JPEG image is cut short");
}

// Shortens the view that ReadPngRows registered, so the next call goes on where this one stopped.
// png_error does not return, so the copy never reads past the end.
void ReadFromMemory(png_structp png, png_bytep target, std::size_t count) {
    ByteView& rest = *static_cast<ByteView*>(png_get_io_ptr(png));
    if (count > rest.size())
        png_error(png, "cut short");
    std::memcpy(target, rest.data(), count);
    rest = rest.subspan(count);
}

// libpng forbids an error handler to return. The jump lands at the setjmp in ReadPngRows, and the
// message is dropped, as DecodePng throws its own.
[[noreturn]] void StopReading(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The library reports a failure by a long jump, which must skip no destructor: whatever owns memory is the caller's.
// Converts as the JPEG decoder does: palettes, grey and fewer bits to 8-bit RGBA, 16 bits to their high byte, and
// no gamma, since the pictures were drawn for the screen as they are.
bool ReadPngRows(png_structp png, png_infop info, ByteView* file, PixelSize size, png_bytepp rows) {
    // Gives 0 at first and 1 after a jump from StopReading. The jump is valid only while this
    // function runs, so the reading calls must stay inside it.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, file, ReadFromMemory);
    // Inspect has checked every chunk's checksum, and these cover the compressed stream's own.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    // The conversions have to be requested before png_read_update_info, which works out the row
    // layout that they lead to.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows were allocated from the size that stb_image read. If libpng saw another size or
    // layout, it would write past them; a row 100 pixels wide must take exactly 400 bytes.
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(size.width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(size.height) ||
        png_get_rowbytes(png, info) != static_cast<std::size_t>(size.width) * kChannels)
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

/// Straight into the bitmap's rows, which is faster than the general decoder and needs no second copy.
Bitmap DecodePng(ByteView file, PixelSize size) {
    Bitmap bitmap(size.width, size.height);
    std::vector<png_bytep> rows(size.height);
    // libpng writes r, g, b, a in the order of Color32's fields, and both count rows from the top.
    for (int row = 0; row < size.height; ++row)
        rows[row] = &bitmap.At(0, row).r;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The reader moves this function's own copy of the view, not the caller's.
    const bool read = info && ReadPngRows(png, info, &file, size, rows.data());
    // Runs after success and failure alike, and before the throw, which would otherwise leak both
    // structs. Null pointers are accepted.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        throw DataError("the image's pixels are damaged");
    return bitmap;
}

// stb_image_write hands over the file in pieces; `target` is the Bytes that the encoder passed
// along with this function.
void AppendEncoded(void* target, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(target);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : m_size{width, height} {
    // Comes before the allocation, where a negative side would become a huge count. The limit
    // keeps a bitmap to 8192 x 8192 x 4 bytes, or 256 MiB. A side of 0 is allowed and gives no
    // pixels.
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
    // stb_image takes the length as an int, so the limit must be tested before the cast. Decode's
    // own cast relies on this too.
    if (file.size() > INT_MAX ||
        !stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr))
        throw DataError("the image's header is damaged");
    if (size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide)
        throw DataError(fmt::format("the image is {}x{}; a side must be 1 to {}", size.width, size.height, kMaxSide));
    return size;
}

Bitmap Bitmap::Decode(ByteView file) {
    const PixelSize size = Inspect(file);
    if (AsText(file).starts_with(kPngSignature))
        return DecodePng(file, size);
    int width = 0, height = 0;
    // Owned from the start, so that the buffer is freed even if making the bitmap throws. Asking
    // for kChannels gives four bytes a pixel whatever the file holds, which the copy below needs.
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
    // The final 0 lets the library work out the row stride, as the rows lie without gaps.
    if (m_pixels.empty() ||
        !stbi_write_png_to_func(AppendEncoded, &file, Width(), Height(), kChannels, m_pixels.data(), 0))
        throw std::runtime_error("cannot encode the bitmap as PNG");
    return file;
}

// JPEG has no alpha, so clear pixels come out in their stored colour.
Bytes Bitmap::EncodeJpeg(int quality) const {
    Bytes file;
    if (!stbi_write_jpg_to_func(AppendEncoded, &file, Width(), Height(), kChannels, m_pixels.data(), quality))
        throw std::runtime_error("cannot encode the bitmap as JPEG");
    return file;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Clips to both bitmaps. A source 5 wide pasted at x = -2 into a bitmap 10 wide gives left 0
    // and right 3, so each row copies 3 pixels from source column 2. Without overlap left < right
    // fails and nothing is indexed. Pixels are replaced, alpha included, not blended.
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
    // With no pixels on either side there is no first element to point to; an empty source leaves
    // the result transparent. The sRGB variant filters in linear light, and naming the alpha
    // channel weights colours by it, so clear pixels do not tint edges.
    if (!m_pixels.empty() && !result.m_pixels.empty())
        stbir_resize_uint8_srgb(&m_pixels[0].r, Width(), Height(), 0, &result.m_pixels[0].r, width, height, 0,
                                kChannels, kAlphaChannel, 0);
    return result;
}

} // namespace engine
