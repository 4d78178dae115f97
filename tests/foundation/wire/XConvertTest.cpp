/*
 * Pins the byte layout that XConvert writes and reads, by comparing values with hand-written hex.
 * Two records declare their wire fields through macros, the second building on the first, and the
 * tests pass them, texts and lists through ToByte, ToObject and AppendList. Failing reads are
 * judged by the text of the WireError they throw.
 */
#include "foundation/wire/XConvert.h"

#include "tests/support/WireTesting.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

// Takes five bytes on the wire, four for wide and one for narrow, with no padding.
struct Pair {
    std::int32_t wide = 0;
    std::int8_t narrow = 0;
    WIRE_FIELDS(wide, narrow)
};

struct EveryKind : Pair {
    std::uint16_t word = 0;
    std::uint64_t huge = 0;
    float single = 0;
    double twice = 0;
    FixedText<4> cut;
    FixedText<4> padded;
    std::string counted;
    std::array<Pair, 2> pairs{};
    std::vector<std::int16_t> list;
    // Missing from the field list, so a read leaves the default 42 although the written record
    // held 7.
    int notOnTheWire = 42;
    WIRE_FIELDS_AFTER(Pair, word, huge, single, twice, cut, padded, counted, pairs, list)
};

// A read that succeeds yields a text that matches none of the expected messages, so a missing
// failure shows up in the comparison.
template <class T>
std::string ReadFailure(const char* digits) {
    try {
        XConvert::ToObject<T>(Hex(digits));
    } catch (const WireError& error) {
        return error.what();
    }
    return "no failure";
}

TEST(XConvert, WritesAndReadsEveryKindOfField) {
    const EveryKind record{{-2, -128}, 0xA001, 1ULL << 63,         1.0f,    -2.0, "abcdef",
                           "ab",       "xyz",  {{{1, 2}, {3, 4}}}, {-1, 5}, 7};
    // Numbers are little-endian: 0xA001 becomes 01A0. The fixed text "abcdef" is cut to four bytes
    // and "ab" is filled up with zeros. The string and the vector start with a four-byte count,
    // the array does not.
    const Bytes bytes = Hex("FEFFFFFF 80  01A0 0000000000000080 0000803F 00000000000000C0 61626364 61620000"
                            "03000000 78797A  01000000 02 03000000 04  02000000 FFFF 0500");
    EXPECT_EQ(XConvert::ToByte(record), bytes);

    const auto read = XConvert::ToObject<EveryKind>(bytes);
    EXPECT_EQ(XConvert::ToByte(read), bytes);
    EXPECT_EQ(std::tie(read.narrow, read.cut, read.padded, read.notOnTheWire), std::tuple(-128, "abcd", "ab", 42));
}

TEST(XConvert, ATextEndsAtItsFirstZeroAndBadUtf8IsReplaced) {
    // E4B8 is the start of one character and gives a single U+FFFD. C0, 80 and FF cannot begin a
    // character, and ED A0 would start a surrogate, so there each bad byte gets its own
    // replacement.
    const std::pair<const char*, const char*> cases[] = {
        {"00000000", ""},
        {"61620063", "ab"},
        {"61E4B8AD", "a中"},
        {"6162E4B8", "ab\uFFFD"},
        {"C080FF61", "\uFFFD\uFFFD\uFFFDa"},
        {"EDA08061", "\uFFFD\uFFFD\uFFFDa"},
    };
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(XConvert::ToObject<FixedText<4>>(Hex(digits)), text) << digits;
}

TEST(XConvert, ShortInputAndImpossibleCountsFail) {
    EXPECT_EQ(ReadFailure<Pair>("01000000"), "no enough bytes in stream for type: [int8]");
    EXPECT_EQ(ReadFailure<std::string>("010000"), "no enough bytes for getting content size");
    EXPECT_EQ(ReadFailure<std::string>("02000000 61"), "no enough bytes for getting content");
    EXPECT_EQ(ReadFailure<FixedText<4>>("616263"), "no enough bytes for getting content");
    // The count is 2147483647 with one byte behind it; FFFFFFFF in the next case is -1 as a signed
    // count.
    EXPECT_EQ(ReadFailure<std::vector<EveryKind>>("FFFFFF7F 00"), "no enough bytes for getting content");
    EXPECT_THAT(ReadFailure<std::vector<Pair>>("FFFFFFFF 00"), testing::StartsWith("negative"));
}

TEST(XConvert, TheOffsetMovesOnlyAfterAWholeRead) {
    const Bytes bytes = Hex("AA 01000000 02 03000000");
    int offset = 1;
    EXPECT_EQ(XConvert::ToObject<Pair>(bytes, offset).narrow, 2);
    EXPECT_EQ(offset, 6);
    // From 6, four of the ten bytes are left, one short of a Pair: wide would fit and narrow would
    // not. 11 lies past the end and -1 before the start.
    for (const int bad : {6, 11, -1}) {
        offset = bad;
        EXPECT_THROW(XConvert::ToObject<Pair>(bytes, offset), WireError);
        EXPECT_EQ(offset, bad);
    }
}

TEST(XConvert, AppendsBehindWhatABufferHolds) {
    Bytes bytes = XConvert::ToByte(std::uint8_t{9}, Pair{1, 2});
    // The list goes in without a count, and each text fills its 300 bytes.
    XConvert::AppendList(bytes, std::vector<FixedText<300>>{"a", "b"});
    EXPECT_EQ(bytes, Hex("09 01000000 02 61" + Zeros(299) + "62" + Zeros(299)));
}

} // namespace
} // namespace billiards
