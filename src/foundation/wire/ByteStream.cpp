#include "foundation/wire/ByteStream.h"

#include <algorithm>

namespace billiards {

ByteWriter::~ByteWriter() {
    m_bytes.resize(m_used);
}

void ByteWriter::Grow(std::size_t count) {
    // Enough for most records to be written with one allocation.
    constexpr std::size_t kSpareBytes = 512;
    m_bytes.resize(m_used + std::max(count, kSpareBytes));
}

} // namespace billiards
