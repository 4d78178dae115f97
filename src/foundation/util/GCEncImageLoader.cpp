/*
 * Unwraps a scrambled image by checking its head, cutting it off and undoing the XOR.
 */
#include "foundation/util/GCEncImageLoader.h"

#include "foundation/wire/XConvert.h"

namespace billiards {
namespace {

struct ImageContainerHead {
    FixedText<4> magic;
    std::int32_t version = 0;
    std::int32_t unused = 0;
    WIRE_FIELDS(magic, version, unused)
};

constexpr std::size_t kImageContainerHeadSize = 12;
constexpr std::int32_t kImageContainerVersion = 2000;

// The cast keeps the low eight bits: entry 0 is 89, and entry 1 is 256, stored as 0.
constexpr auto gXorTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t n = 0; n < table.size(); ++n)
        table[n] = static_cast<std::uint8_t>(167 * n + 89);
    return table;
}();

} // namespace

Bytes GCEncImageLoader::GetImageData(Bytes pBuffer) {
    // Without a byte after the head there is no image, and this check keeps the erase below in
    // bounds.
    if (pBuffer.size() <= kImageContainerHeadSize)
        return pBuffer;
    const auto head = XConvert::ToObject<ImageContainerHead>(pBuffer);
    if (head.magic != "pkct" || head.version != kImageContainerVersion)
        return pBuffer;
    // The head goes first because the table index counts from the first image byte.
    pBuffer.erase(pBuffer.begin(), pBuffer.begin() + kImageContainerHeadSize);
    for (std::size_t i = 0; i < pBuffer.size(); ++i)
        pBuffer[i] ^= gXorTable[i % gXorTable.size()];
    return pBuffer;
}

} // namespace billiards
