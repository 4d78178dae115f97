/*
 * Checks the framing on its own, without sockets: Pack puts a 4-byte head before a payload, and
 * PushData and GetData recover the payloads from a stream cut at any of the tested steps.
 */
#include "foundation/wire/DataPackDefault.h"

#include "tests/support/WireTesting.h"

#include <numeric>

namespace billiards {
namespace {

TEST(DataPackDefault, WritesTheFrameHead) {
    const DataPackDefault packer;
    // The length counts the head too, high byte first: 12 + 4 = 0010 and 32763 + 4 = 7FFF. One
    // byte more would not fit a signed 16-bit field.
    EXPECT_EQ(packer.Pack(Bytes(12), false), Hex("03 01 0010" + Zeros(12)));
    EXPECT_EQ(packer.Pack(Bytes(32763), true), Hex("03 00 7FFF" + Zeros(32763)));
    EXPECT_THROW(packer.Pack(Bytes(32764), false), WireError);
}

TEST(DataPackDefault, FramesArriveWholeHoweverTheyAreSplit) {
    std::vector<Bytes> payloads{Bytes(12, 1), Bytes(32763), Bytes(12, 3), Bytes()};
    std::iota(payloads[1].begin(), payloads[1].end(), 0);
    Bytes stream;
    for (const Bytes& payload : payloads)
        std::ranges::copy(DataPackDefault().Pack(payload, false), std::back_inserter(stream));

    // The steps lie around the edges: the first head ends at 4, the first frame at 16, the second
    // at 32783.
    for (const std::size_t step : {1, 2, 3, 4, 5, 15, 16, 17, 19, 4096, 32782, 32783, 32785, 40000}) {
        DataPackDefault packer;
        for (std::size_t at = 0; at < stream.size(); at += step)
            ASSERT_GE(packer.PushData(ByteView(stream).subspan(at, std::min(step, stream.size() - at))), 0);
        std::vector<Bytes> received;
        while (auto payload = packer.GetData())
            received.push_back(*payload);
        EXPECT_TRUE(received == payloads) << "in pieces of " << step;
    }
}

TEST(DataPackDefault, ABadFrameEndsTheStream) {
    for (const char* head : {"04 01 0010", "03 01 0003", "03 01 8000"}) {
        DataPackDefault packer;
        EXPECT_EQ(packer.PushData(Hex("03 01 0005 AA")), 1);
        EXPECT_EQ(packer.PushData(Hex(head)), -1) << head;
        // After a bad head even a good frame is refused, but the payload completed before it can
        // still be taken.
        EXPECT_EQ(packer.PushData(Hex("03 01 0005 BB")), -1);
        EXPECT_EQ(packer.GetData(), Hex("AA"));
        EXPECT_EQ(packer.GetData(), std::nullopt);
    }
}

} // namespace
} // namespace billiards
