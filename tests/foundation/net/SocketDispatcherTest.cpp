/*
 * Runs a SocketDispatcher against loopback ports and checks both ends of the link: the bytes a
 * peer receives, and the messages and status events the dispatcher queues for its caller. A send
 * answers at once with a byte count or a negative code, while arriving data must be polled, so the
 * tests wait through NextMessage and NextEvent. They also fix the life of a link: a break is
 * reported once, Close bars a plain Connect, and ChangeConnect starts afresh.
 */
#include "foundation/wire/FactoryMessage.h"
#include "tests/foundation/net/SocketFixture.h"

#include <numeric>

namespace billiards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using SocketTransport = SocketFixture;

TEST_F(SocketTransport, SendsRecordsAndListsAsPatchedFrames) {
    EXPECT_EQ(transport.SendMsg(CommonKeepAliveMsgDef{}, 0xFF01), -1);
    const Peer peer = Link();

    EXPECT_EQ(transport.SendMsg(CommonKeepAliveMsgDef{}, 0xFF01), 16);
    // An empty list is refused with -1 and a message shorter than the 12-byte head throws, yet the
    // link stays usable: the two-part list goes out as one frame of 4 + 12 + 2 = 18 bytes.
    EXPECT_EQ(transport.SendMsg(RecordList{}, 0xA001), -1);
    EXPECT_THROW(transport.SendMsg(Bytes(11), 0xA001), WireError);
    EXPECT_EQ(transport.SendMsg(RecordList{Bytes(12), Hex("AABB")}, 0xA001), 18);
    EXPECT_EQ(peer.Receive(34), Hex("03010010 03000000 01FF0000 00000000  03010012 03000000 01A00000 00000000 AABB"));
    EXPECT_THAT(TakeStatusTexts(transport), IsEmpty());
}

TEST_F(SocketTransport, FramesArriveWholeHoweverTheyAreSplit) {
    Bytes largest(32763);
    std::iota(largest.begin(), largest.end(), 0);
    Bytes stream = BareFrame(0xA001);
    for (const Bytes& part : {Hex("03017FFF"), largest, BareFrame(0xA003)})
        stream.insert(stream.end(), part.begin(), part.end());

    const Peer peer = Link();
    // The stream holds 16 + 32767 + 16 = 32799 bytes. Pieces of 3 split the 4-byte heads, 32785
    // ends two bytes into the third frame, and 40000 sends everything in one call.
    for (const std::size_t step : {1, 3, 17, 4096, 32785, 40000}) {
        for (std::size_t at = 0; at < stream.size(); at += step)
            peer.Send(ByteView(stream).subspan(at, std::min(step, stream.size() - at)));
        EXPECT_EQ(NextMessage().iMsgType, 0xA001);
        EXPECT_TRUE(NextMessage().pMsg == largest) << "in pieces of " << step;
        EXPECT_EQ(NextMessage().pMsg, Hex("03000000 03A00000 00000000"));
    }
}

TEST_F(SocketTransport, ABrokenConnectionEndsWithOneEventThatNamesTheCause) {
    // The cause is the number expected after "Exception close". A length of 8000 is negative as a
    // signed 16-bit value, and 0004 frames an empty message that lacks its 12-byte head. Two
    // records of 16382 bytes make 32764, one byte more than a frame can carry.
    const struct {
        const char* what;
        std::function<void(Peer&)> provoke;
        int cause;
    } cases[] = {
        {"the peer closes", [](Peer& peer) { peer.Close(); }, 1},
        {"a bad first byte", [](Peer& peer) { peer.Send(Hex("04010010")); }, 2},
        {"a negative length", [](Peer& peer) { peer.Send(Hex("03018000")); }, 2},
        {"a message without a head", [](Peer& peer) { peer.Send(Hex("03010004")); }, 2},
        {"an oversized list", [&](Peer&) { EXPECT_EQ(transport.SendMsg(RecordList(2, Bytes(16382)), 1), -3); }, 3},
        {"an oversized message", [&](Peer&) { EXPECT_EQ(transport.SendMsg(Bytes(32764), 1), -3); }, 4},
    };
    for (const auto& [what, provoke, cause] : cases) {
        SCOPED_TRACE(what);
        transport.ChangeConnect(kHost, server.Number(), "10.0.0.5", 9001);
        // Drops the events queued by ChangeConnect, so that the next one is the failure provoked
        // below.
        transport.CleanAllMsg();
        Peer peer = server.Accept();
        provoke(peer);

        const std::string event = NextEvent();
        EXPECT_THAT(event, StartsWith(fmt::format("socketNotLink SocketDispatcher Exception close{},", cause)));
        EXPECT_THAT(event, testing::EndsWith(",Proxy=False,connect " + server.Address() + ",intranetIp 10.0.0.5:9001"));
        EXPECT_FALSE(transport.IsConnect());
        EXPECT_EQ(transport.SendMsg(Bytes(12), 1), -1);
        if (cause != 1) {
            EXPECT_THAT(peer.Receive(1), IsEmpty());
        }
        transport.Close();
        EXPECT_THAT(TakeStatusTexts(transport), ElementsAre(StartsWith("socketClose ")));
    }
}

TEST_F(SocketTransport, OnlyExemptTypesPassWhileItIsHeldAndTheyAlwaysGoFirst) {
    transport.AddNoLockMsgType(0xFF04);
    transport.LockMsg();
    Peer peer = Link();
    for (const int type : {0xA001, 0xFF04, 0xA002, 0xFF04})
        peer.Send(BareFrame(type));
    peer.Close();
    // The end of the stream follows the four frames, so once its event is here they are all
    // queued. They outlive their connection.
    EXPECT_THAT(NextEvent(), StartsWith("socketNotLink"));

    EXPECT_EQ(NextMessage().iMsgType, 0xFF04);
    transport.UnlockMsg();
    // This one arrived after 0xA001, yet it still goes first with the lock released.
    EXPECT_EQ(NextMessage().iMsgType, 0xFF04);
    EXPECT_EQ(NextMessage().iMsgType, 0xA001);
    transport.LockMsg();
    EXPECT_FALSE(transport.GetMsg());
    transport.UnlockMsg();
    EXPECT_EQ(NextMessage().iMsgType, 0xA002);
}

TEST_F(SocketTransport, AfterACloseOnlyAChangeOfServerReconnectsAndNothingOldSurvivesIt) {
    transport.AddNoLockMsgType(0xFF04);
    transport.LockMsg();
    const Peer old = Link();
    // Two whole frames, then 6 of the 16 bytes of a third. The lock holds back 0xA001, so Close
    // meets both an unread message and a half-received frame.
    old.Send(Hex("03010010 03000000 01A00000 00000000  03010010 03000000 04FF0000 00000000  03010010 0300"));
    EXPECT_EQ(NextMessage().iMsgType, 0xFF04);

    transport.Close();
    EXPECT_EQ(NextEvent(), fmt::format("socketClose SocketDispatcher close Proxy=False,connect {0},intranetIp {0}",
                                       server.Address()));
    EXPECT_THAT(old.Receive(1), IsEmpty());
    EXPECT_TRUE(transport.Connect(kHost, server.Number()));
    EXPECT_FALSE(transport.IsConnect());

    const LoopbackPort other;
    transport.ChangeConnect(kHost, other.Number(), "", 0);
    EXPECT_THAT(TakeStatusTexts(transport),
                ElementsAre("socketNormal " + other.Address(), StartsWith("socketLinkSuccess " + other.Address())));
    // Without the lock a leftover 0xA001 would come out first, and the 6 leftover bytes would
    // upset the framing of the new stream.
    transport.UnlockMsg();
    other.Accept().Send(BareFrame(0xA002));
    EXPECT_EQ(NextMessage().iMsgType, 0xA002);
}

TEST_F(SocketTransport, AFailedConnectIsReportedAndMayBeRepeated) {
    const LoopbackPort refusing(LoopbackPort::Mode::Refuses);
    const LoopbackPort silent(LoopbackPort::Mode::NeverAnswers);
    SocketDispatcher impatient = MakeTransport(std::chrono::milliseconds(100));
    // The last would reach the server if it were cut to 16 bits.
    for (const std::uint32_t port : {+refusing.Number(), +silent.Number(), server.Number() + 0x10000}) {
        EXPECT_FALSE(impatient.Connect(kHost, port));
        EXPECT_THAT(
            TakeStatusTexts(impatient),
            ElementsAre(fmt::format(
                "socketNotLink SocketDispatcher Proxy=False,connect fail,{0}:{1},intranetIp {0}:{1}", kHost, port)));
    }

    // The hook replaces the address lookup and answers with address and family joined by "&". An
    // answer without that form makes Connect fail, and the same dispatcher can then try again.
    AddressHook::GetIpAddrInfo = [](const std::string&) { return "no family"; };
    EXPECT_FALSE(transport.Connect(kHost, server.Number()));
    AddressHook::GetIpAddrInfo = [](const std::string&) { return "127.0.0.1&vip4"; };
    EXPECT_TRUE(transport.Connect("game.invalid", server.Number()));
}

// Worth most under the thread sanitizer. Each server greets at once, with its own number as the type.
TEST_F(SocketTransport, ConnectionsAreMadeReplacedAndClosedUnderTraffic) {
    constexpr int kConnections = 60;
    // The thread is joined when the test ends, so both loops must run to the same kConnections or
    // it could wait in Accept for ever.
    const std::jthread servers([&] {
        for (int number = 1; number <= kConnections; ++number) {
            const Peer peer = server.Accept();
            const int frames = number % 3 == 0 ? 20 : 2000;
            for (int sent = 0; sent < frames && peer.Send(BareFrame(number)); ++sent) {
            }
            peer.Receive(1);
        }
    });
    for (int number = 1; number <= kConnections; ++number) {
        transport.ChangeConnect(kHost, server.Number(), "", 0);
        transport.AddNoLockMsgType(number + 1000);
        for (int taken = 0; taken < 10; ++taken)
            EXPECT_EQ(NextMessage().iMsgType, number);
        // The results are ignored because the server drops the connection after reading one byte,
        // and later sends may fail.
        for (int sent = 0; sent < 20; ++sent)
            transport.SendMsg(Bytes(12), number);
        if (number % 2 == 0)
            transport.Close();
    }
}

} // namespace
} // namespace billiards
