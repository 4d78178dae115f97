#pragma once

#include "foundation/wire/ByteStream.h"
#include "foundation/wire/Record.h"

#include <bit>
#include <cstring>
#include <type_traits>

// One rule for each kind of field. The rule is chosen while compiling, so a record becomes a run of plain copies.

namespace billiards {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

/// Writes and reads a value of any supported kind by the first rule that accepts it.
struct CompositeStreamTransformer {
    template <class T>
    static void TransformTo(ByteWriter& stream, const T& value);
    template <class T>
    static void TransformFrom(ByteReader& stream, T& value);
};

/// Numbers and enumerations: little-endian, at their own width.
struct FixedSizeStreamTransformer {
    template <class T>
    static constexpr bool IsSupport = std::is_enum_v<T> || (std::is_arithmetic_v<T> && sizeof(T) <= 8 &&
                                                            !std::is_same_v<T, bool> && !std::is_same_v<T, char>);

    template <class T>
    static void TransformTo(ByteWriter& stream, T value) {
        std::memcpy(stream.Extend(sizeof value), &value, sizeof value);
    }

    template <class T>
    static void TransformFrom(ByteReader& stream, T& value) {
        if (stream.Remaining() < sizeof value)
            FailShort(std::is_floating_point_v<T> ? "float" : std::is_unsigned_v<T> ? "uint" : "int", sizeof value);
        std::memcpy(&value, stream.Take(sizeof value).data(), sizeof value);
    }

private:
    [[noreturn]] static void FailShort(const char* kind, std::size_t size);
};

/// The 4-byte count in front of counted texts and arrays.
struct ArrayLikedTool {
    static void WriteInt(ByteWriter& stream, std::size_t count);
    static std::int32_t ReadInt(ByteReader& stream);
    /// Refuses a negative count and one larger than the bytes that remain, before memory is set aside for it.
    static std::size_t CheckCount(const ByteReader& stream, std::int64_t count);
};

/// Texts: UTF-8, in a fixed number of bytes or behind a count. An absent text and an empty one are the same.
struct StringStreamTransformer {
    template <class T>
    static constexpr bool IsSupport = std::is_base_of_v<std::string, T>;

    static void TransformTo(ByteWriter& stream, const std::string& text);
    static void TransformFrom(ByteReader& stream, std::string& text);

    template <std::size_t N>
    static void TransformTo(ByteWriter& stream, const FixedText<N>& text) {
        Write(stream, text, N);
    }

    template <std::size_t N>
    static void TransformFrom(ByteReader& stream, FixedText<N>& text) {
        Read(stream, text, N);
    }

    static void Write(ByteWriter& stream, const std::string& text, std::size_t length);
    static void Read(ByteReader& stream, std::string& text, std::int64_t length);
};

/// Records: their listed fields, one after another.
struct UserDefinedStreamTransformer {
private:
    struct FieldWriter {
        ByteWriter& stream;
        template <class... Field>
        void operator()(const Field&... fields) const {
            (CompositeStreamTransformer::TransformTo(stream, fields), ...);
        }
    };

    struct FieldReader {
        ByteReader& stream;
        template <class... Field>
        void operator()(Field&... fields) const {
            (CompositeStreamTransformer::TransformFrom(stream, fields), ...);
        }
    };

public:
    template <class T>
    static constexpr bool IsSupport = requires(const T& record, FieldWriter writer) {
        record.Fields(writer);
    };

    template <class T>
    static void TransformTo(ByteWriter& stream, const T& record) {
        record.Fields(FieldWriter{stream});
    }

    template <class T>
    static void TransformFrom(ByteReader& stream, T& record) {
        record.Fields(FieldReader{stream});
    }
};

/// Arrays: a std::array is just its elements, a std::vector has a count in front.
struct ArrayStreamTransformer {
    template <class T>
    static constexpr bool IsSupport = requires(const T& array) {
        array.data();
    };

    template <class T, std::size_t N>
    static void TransformTo(ByteWriter& stream, const std::array<T, N>& elements) {
        WriteElements(stream, elements);
    }

    template <class T>
    static void TransformTo(ByteWriter& stream, const std::vector<T>& elements) {
        ArrayLikedTool::WriteInt(stream, elements.size());
        WriteElements(stream, elements);
    }

    template <class T, std::size_t N>
    static void TransformFrom(ByteReader& stream, std::array<T, N>& elements) {
        for (T& element : elements)
            CompositeStreamTransformer::TransformFrom(stream, element);
    }

    template <class T>
    static void TransformFrom(ByteReader& stream, std::vector<T>& elements) {
        elements = ReadElements<T>(stream, ArrayLikedTool::ReadInt(stream));
    }

    template <class Range>
    static void WriteElements(ByteWriter& stream, const Range& elements) {
        for (const auto& element : elements)
            CompositeStreamTransformer::TransformTo(stream, element);
    }

    template <class T>
    static std::vector<T> ReadElements(ByteReader& stream, std::int64_t count) {
        std::vector<T> elements;
        for (std::size_t left = ArrayLikedTool::CheckCount(stream, count); left > 0; --left)
            CompositeStreamTransformer::TransformFrom(stream, elements.emplace_back());
        return elements;
    }
};

/// A struct that lists its wire fields.
template <class T>
concept WireRecord = UserDefinedStreamTransformer::IsSupport<T>;

template <class T>
constexpr auto ChooseTransformer() {
    if constexpr (FixedSizeStreamTransformer::IsSupport<T>) {
        return FixedSizeStreamTransformer{};
    } else if constexpr (StringStreamTransformer::IsSupport<T>) {
        return StringStreamTransformer{};
    } else if constexpr (WireRecord<T>) {
        return UserDefinedStreamTransformer{};
    } else {
        static_assert(ArrayStreamTransformer::IsSupport<T>, "not supported type: [T] to transform");
        return ArrayStreamTransformer{};
    }
}

template <class T>
void CompositeStreamTransformer::TransformTo(ByteWriter& stream, const T& value) {
    decltype(ChooseTransformer<T>())::TransformTo(stream, value);
}

template <class T>
void CompositeStreamTransformer::TransformFrom(ByteReader& stream, T& value) {
    decltype(ChooseTransformer<T>())::TransformFrom(stream, value);
}

} // namespace billiards
