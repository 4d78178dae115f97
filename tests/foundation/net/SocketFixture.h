/*
 * Gives each socket test a listening loopback port and a dispatcher that is not yet connected.
 * Link joins the two and takes the success event, so a later NextEvent sees only what happens
 * afterwards. NextMessage and NextEvent poll the dispatcher's queues until something is there,
 * since data arrives at its own pace.
 */
#pragma once

#include "foundation/net/SocketDispatcher.h"
#include "foundation/wire/DataPackDefault.h"
#include "tests/foundation/Loopback.h"
#include "tests/foundation/StatusText.h"
#include "tests/support/WireTesting.h"

#include <gmock/gmock.h>

namespace billiards {

/// A socket transport and a port for it to connect to.
class SocketFixture : public testing::Test {
protected:
    static constexpr const char* kHost = "127.0.0.1";

    ~SocketFixture() override { AddressHook::GetIpAddrInfo = nullptr; }

    static SocketDispatcher MakeTransport(std::chrono::milliseconds timeout = SocketDispatcher::kConnectTimeout) {
        return {"key", std::make_shared<AesDecDefault>(), std::make_shared<DataPackDefault>(),
                std::make_shared<LogicDataPack>(), timeout};
    }

    /// The 16-byte frame of a message that is only a head.
    static Bytes BareFrame(int type) {
        // The type goes low byte first: 0xA001 is written as 01A0.
        return Hex(fmt::format("03010010 03000000 {:02X}{:02X}0000 00000000", type & 0xFF, type >> 8));
    }

    /// Connects directly and takes the link event.
    Peer Link() {
        EXPECT_TRUE(transport.Connect(kHost, server.Number()));
        EXPECT_EQ(NextEvent(), "socketLinkSuccess " + server.Address() + ",Proxy Mode=False");
        return server.Accept();
    }

    Decompression NextMessage() {
        std::optional<Decompression> message;
        WaitUntil([&] { return (message = transport.GetMsg()).has_value(); });
        return *message;
    }

    std::string NextEvent() {
        std::optional<SocketStatusInfo> event;
        WaitUntil([&] { return (event = transport.GetSocketStatus()).has_value(); });
        return StatusText(*event);
    }

    // Declared before the dispatcher, so the port is destroyed after it.
    LoopbackPort server;
    SocketDispatcher transport = MakeTransport();
};

} // namespace billiards
