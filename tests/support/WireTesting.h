#pragma once

#include "foundation/wire/XConvert.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace billiards {

/// Bytes written out by hand: pairs of hexadecimal digits, with blanks wherever they help the reader.
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

/// The digits of `count` zero bytes.
inline std::string Zeros(std::size_t count) {
    return std::string(2 * count, '0');
}

struct WireSize {
    const char* record;
    int actual;
    int expected;
};

#define WIRE_SIZE(Record, size)                                                                                        \
    { #Record, ::billiards::XConvert::GetObjectSize < Record>(), size }

/// Checks a table of WIRE_SIZE(Record, bytes) entries.
inline void ExpectWireSizes(std::initializer_list<WireSize> sizes) {
    for (const WireSize& size : sizes)
        EXPECT_EQ(size.actual, size.expected) << size.record;
}

} // namespace billiards
