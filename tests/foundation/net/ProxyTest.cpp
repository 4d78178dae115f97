#include "tests/foundation/net/SocketFixture.h"
#include "tests/support/TempFolder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace billiards {
namespace {

using testing::ElementsAre;

/// A real HTTP proxy in a process of its own.
class TinyProxy {
public:
    TinyProxy() {
        std::string config = m_folder.Path() + "proxy.conf";
        std::ofstream(config) << "Listen 127.0.0.1\nLogLevel Critical\nTimeout 60\nPort " << port << '\n';
        std::string program = "tinyproxy", foreground = "-d", configOption = "-c";
        char* arguments[] = {program.data(), foreground.data(), configOption.data(), config.data(), nullptr};
        if (posix_spawnp(&m_process, arguments[0], nullptr, nullptr, arguments, environ) != 0)
            throw std::runtime_error("Cannot start tinyproxy.");
    }
    ~TinyProxy() {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }

    const std::uint16_t port = LoopbackPort().Number();

private:
    engine::TempFolder m_folder;
    pid_t m_process = 0;
};

class Proxies : public SocketFixture {
protected:
    static ProxyInfo At(std::uint16_t port) { return {.szProxyIp = kHost, .iProxyPort = port}; }

    const LoopbackPort refusing{LoopbackPort::Mode::Refuses};
    const LoopbackPort dead{LoopbackPort::Mode::Refuses};
};

TEST_F(Proxies, ARefusedServerIsReachedPastADeadProxyThroughARealOne) {
    const TinyProxy proxy;
    WaitUntil([&] { return LoopbackPort::Dial(proxy.port).has_value(); });
    const std::string proxyAddress = fmt::format("{}:{}", kHost, proxy.port);
    transport.SetProxyServerInfo({At(dead.Number()), At(proxy.port)}, kHost, server.Number());

    ASSERT_TRUE(transport.Connect(kHost, refusing.Number()));
    EXPECT_EQ(NextEvent(), "socketProxy " + dead.Address());
    EXPECT_EQ(NextEvent(), "socketProxyNotLink " + dead.Address());
    EXPECT_EQ(NextEvent(), "socketProxy " + proxyAddress);
    EXPECT_EQ(NextEvent(), "socketLinkSuccess " + proxyAddress + ",Proxy Mode=True");

    const Peer peer = server.Accept();
    transport.SendMsg(Bytes(12), 0xFFA0);
    EXPECT_EQ(peer.Receive(16), BareFrame(0xFFA0));
    peer.Send(BareFrame(0xFFA1));
    EXPECT_EQ(NextMessage().iMsgType, 0xFFA1);

    transport.ChangeConnect(kHost, server.Number(), "", 0);
    EXPECT_EQ(NextEvent(), "socketNormal " + server.Address());
    EXPECT_EQ(NextEvent(), "socketLinkSuccess " + server.Address() + ",Proxy Mode=False");
}

TEST_F(Proxies, AnyOtherAnswerIsARefusalThatEndsTheWalk) {
    const LoopbackPort proxy;
    transport.SetProxyServerInfo({At(proxy.Number()), At(server.Number())}, "", 0);
    ASSERT_TRUE(transport.Connect(kHost, refusing.Number()));

    const Peer peer = proxy.Accept();
    EXPECT_EQ(peer.ReceiveHttpHead(), "CONNECT " + refusing.Address() + " HTTP/1.1\r\n\r\n");
    peer.Send("HTTP/1.1 200 Connection established\r\n\r\n");
    EXPECT_EQ(NextEvent(), "socketProxy " + proxy.Address());
    EXPECT_EQ(NextEvent(), "socketNotLink SocketDispatcher Proxy connect fail," + proxy.Address() + ",intranetIp " +
                               refusing.Address());
    EXPECT_FALSE(server.TryAccept());
}

TEST_F(Proxies, TheReplyIsReadUpToItsBlankLineHoweverItArrivesAndWhatFollowsIsFramed) {
    const std::string established = "HTTP/1.0 200 Connection established\r\n";
    const std::string padding(SocketDispatcher::kMostProxyReplyBytes - established.size() - 7, 'x');
    const std::vector<std::string> replies[] = {
        {established + "\r\n"},
        {established, "\r\n"},
        {"HTTP/1.0 200 Con", "nection established\r\nProxy-agent: p\r", "\n\r", "\n"},
        {established, "X: " + padding + "\r\n\r\n"},
    };
    const LoopbackPort proxy;
    const std::string proxyAddress = proxy.Address();
    for (const std::vector<std::string>& parts : replies) {
        SocketDispatcher client = MakeTransport();
        client.SetProxyServerInfo({At(proxy.Number())}, "10.0.0.5", 9001);
        ASSERT_TRUE(client.Connect(kHost, refusing.Number()));
        const Peer peer = proxy.Accept();
        EXPECT_EQ(peer.ReceiveHttpHead(), "CONNECT 10.0.0.5:9001 HTTP/1.1\r\n\r\n");
        // The server speaks first, in the same send as the end of the proxy's reply.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i)
            peer.Send(parts[i]);
        Bytes last = CopyBytes(AsBytes(parts.back()));
        const Bytes frame = BareFrame(0xFFA1);
        last.insert(last.end(), frame.begin(), frame.end());
        peer.Send(last);

        std::optional<Decompression> message;
        std::vector<std::string> events;
        WaitUntil([&] {
            for (std::string& event : TakeStatusTexts(client))
                events.push_back(std::move(event));
            return (message = client.GetMsg()) || (!events.empty() && events.back().starts_with("socketNotLink"));
        });
        EXPECT_THAT(events, ElementsAre("socketProxy " + proxyAddress,
                                        "socketLinkSuccess " + proxyAddress + ",Proxy Mode=True"))
            << parts.back().substr(0, 40);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->iMsgType, 0xFFA1);
        EXPECT_TRUE(client.IsConnect());
    }
}

TEST_F(Proxies, AReplyThatDoesNotEndInTimeIsARefusal) {
    const LoopbackPort proxy;
    transport.SetProxyServerInfo({At(proxy.Number())}, "", 0);
    ASSERT_TRUE(transport.Connect(kHost, refusing.Number()));
    const Peer peer = proxy.Accept();
    peer.ReceiveHttpHead();
    peer.Send("HTTP/1.0 200 Connection established\r\nX: ");
    peer.Send(std::string(SocketDispatcher::kMostProxyReplyBytes, 'x'));
    EXPECT_EQ(NextEvent(), "socketProxy " + proxy.Address());
    EXPECT_EQ(NextEvent(), "socketNotLink SocketDispatcher Proxy connect fail," + proxy.Address() + ",intranetIp " +
                               refusing.Address());
}

TEST_F(Proxies, WhenTheLastOneIsDeadTheConnectFails) {
    transport.SetProxyServerInfo({At(dead.Number())}, "10.0.0.5", 9001);
    EXPECT_FALSE(transport.Connect(kHost, refusing.Number()));
    EXPECT_THAT(TakeStatusTexts(transport),
                testing::ElementsAre("socketProxy " + dead.Address(), "socketProxyNotLink " + dead.Address(),
                                     "socketNotLink SocketDispatcher Proxy=True,connect fail," + dead.Address() +
                                         ",intranetIp 10.0.0.5:9001"));
}

} // namespace
} // namespace billiards
