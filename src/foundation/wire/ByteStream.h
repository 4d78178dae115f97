#pragma once

#include "foundation/wire/Bytes.h"

#include <stdexcept>

namespace billiards {

/// Bytes that do not hold what was expected of them, or a value that has no wire form.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends to a byte buffer, which has its final size once the writer is gone.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& bytes) : m_bytes(bytes), m_used(bytes.size()) {}
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;
    ~ByteWriter();

    /// The next `count` bytes, all zero, valid until the next call.
    std::uint8_t* Extend(std::size_t count) {
        if (m_bytes.size() - m_used < count)
            Grow(count);
        m_used += count;
        return m_bytes.data() + m_used - count;
    }

private:
    void Grow(std::size_t count);

    Bytes& m_bytes;
    std::size_t m_used;
};

/// A position in bytes that someone else owns.
class ByteReader {
public:
    /// An offset outside the bytes leaves nothing to read.
    ByteReader(ByteView bytes, std::size_t offset)
        : m_bytes(bytes), m_position(offset < bytes.size() ? offset : bytes.size()) {}

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    /// The next `count` bytes; the caller has checked that they remain.
    ByteView Take(std::size_t count) {
        m_position += count;
        return {m_bytes.data() + m_position - count, count};
    }

private:
    ByteView m_bytes;
    std::size_t m_position;
};

} // namespace billiards
