#pragma once

#include "foundation/wire/StreamTransformers.h"

#include <concepts>

namespace billiards {

/// Turns records (see Record.h) into bytes and back. Stateless and safe on any thread; failures throw WireError.
struct XConvert {
    /// The bytes of the values, one after another.
    template <class... T>
    static Bytes ToByte(const T&... values) {
        Bytes bytes;
        Append(bytes, values...);
        return bytes;
    }

    template <class... T>
    static void Append(Bytes& bytes, const T&... values) {
        ByteWriter stream(bytes);
        (CompositeStreamTransformer::TransformTo(stream, values), ...);
    }

    /// Appends every element of a list, with no count in front.
    template <class Range>
    static void AppendList(Bytes& bytes, const Range& elements) {
        ByteWriter stream(bytes);
        ArrayStreamTransformer::WriteElements(stream, elements);
    }

    /// Reads a T from the start of the bytes and ignores what follows it.
    template <class T>
    static T ToObject(ByteView bytes) {
        std::size_t offset = 0;
        return ToObject<T>(bytes, offset);
    }

    /// Reads a T at `offset` and moves the offset past it; a failed read leaves the offset alone.
    template <class T, std::integral Offset>
    static T ToObject(ByteView bytes, Offset& offset) {
        ByteReader stream(bytes, static_cast<std::size_t>(offset));
        T value{};
        CompositeStreamTransformer::TransformFrom(stream, value);
        offset = static_cast<Offset>(stream.Position());
        return value;
    }

    /// Reads `count` values at `offset` and moves the offset past them; the count may come straight from a peer.
    template <class T, std::integral Offset>
    static std::vector<T> ToList(ByteView bytes, Offset& offset, std::int64_t count) {
        ByteReader stream(bytes, static_cast<std::size_t>(offset));
        std::vector<T> values = ArrayStreamTransformer::ReadElements<T>(stream, count);
        offset = static_cast<Offset>(stream.Position());
        return values;
    }

    /// The wire size of a newly made T, which for a record without counted fields is that of every T.
    template <class T>
    static int GetObjectSize() {
        return static_cast<int>(ToByte(T{}).size());
    }
};

} // namespace billiards
