#include "foundation/wire/StreamTransformers.h"

#include <fmt/core.h>

#include <algorithm>

namespace billiards {

void FixedSizeStreamTransformer::FailShort(const char* kind, std::size_t size) {
    throw WireError(fmt::format("no enough bytes in stream for type: [{}{}]", kind, size * 8));
}

void ArrayLikedTool::WriteInt(ByteWriter& stream, std::size_t count) {
    FixedSizeStreamTransformer::TransformTo(stream, static_cast<std::int32_t>(count));
}

std::int32_t ArrayLikedTool::ReadInt(ByteReader& stream) {
    std::int32_t count = 0;
    if (stream.Remaining() < sizeof count)
        throw WireError("no enough bytes for getting content size");
    FixedSizeStreamTransformer::TransformFrom(stream, count);
    return count;
}

std::size_t ArrayLikedTool::CheckCount(const ByteReader& stream, std::int64_t count) {
    if (count < 0)
        throw WireError(fmt::format("negative content size: [{}]", count));
    if (static_cast<std::size_t>(count) > stream.Remaining())
        throw WireError("no enough bytes for getting content");
    return static_cast<std::size_t>(count);
}

void StringStreamTransformer::TransformTo(ByteWriter& stream, const std::string& text) {
    ArrayLikedTool::WriteInt(stream, text.size());
    Write(stream, text, text.size());
}

void StringStreamTransformer::TransformFrom(ByteReader& stream, std::string& text) {
    Read(stream, text, ArrayLikedTool::ReadInt(stream));
}

void StringStreamTransformer::Write(ByteWriter& stream, const std::string& text, std::size_t length) {
    std::memcpy(stream.Extend(length), text.data(), std::min(length, text.size()));
}

void StringStreamTransformer::Read(ByteReader& stream, std::string& text, std::int64_t length) {
    const std::string_view field = AsText(stream.Take(ArrayLikedTool::CheckCount(stream, length)));
    text = SanitizeUtf8(AsBytes(field.substr(0, field.find('\0'))));
}

} // namespace billiards
