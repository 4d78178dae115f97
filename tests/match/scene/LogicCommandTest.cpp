/*
 * Drives MatchLogicCommand over a line that merely records, to pin down when it sends probes and
 * when it reconnects. Link and match events go in through HandleInsideMsg, time passes through the
 * Clock and UpdateFiftyMs or by running frames, and the line shows what came out. The line is
 * registered under the main key of the global parameters, which therefore have to be initialised
 * first.
 */
#include "eightball/protocol/EB_SendMsg.h"
#include "eightball/protocol/EB_TableItem.h"
#include "engine/core/Clock.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/dispatch/QueuedDispatcher.h"
#include "foundation/dispatch/SocketStatusInfo.h"
#include "foundation/wire/FactoryMessage.h"
#include "match/scene/MatchLogicCommand.h"
#include "match/state/MatchDefine.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "tests/shell/ShellFixture.h"

namespace billiards {
namespace {

/// The game server's line, which notes the probes sent on it and where it was told to connect.
struct ProbedLine : Object, QueuedDispatcher {
    bool Connect(const std::string&, std::uint32_t) override { return true; }
    bool Connect(const std::string&, const std::string&) override { return true; }
    void ChangeConnect(const std::string& host, std::uint32_t port, const std::string&, std::uint32_t) override {
        connected = true;
        reconnects.push_back(fmt::format("{}:{}", host, port));
    }
    int SendMsg(Bytes, int type) override {
        // Adds 1 for a network test and 0 for other messages, which keeps unrelated traffic out of
        // the count.
        probes += type == FactoryMessage::NETWORK_TEST_MSG;
        return 1;
    }
    int SendMsg(const RecordList&, int) override { return 0; }
    void Close() override { connected = false; }
    bool IsConnect() const override { return connected; }
    void SetProxyServerInfo(std::vector<ProxyInfo>, const std::string&, int) override {}

    bool connected = true;
    int probes = 0;
    std::vector<std::string> reconnects;
};

class LogicCommand : public ShellFixture {
protected:
    LogicCommand() {
        Clock::SetUtcSeconds(1'000'000);
        GlobeData::GetInstance().m_pKinetUserLoginData.iGameID = 1009;
        GDUtil::init<EB_PlayerNode, EB_TableItem, EB_GlobalParams>();
        // The host and port given first are the ones the reconnect test expects back, as "H:9000".
        GDUtil::globalParams()->SetGameInfo("H", 9000, "I", 7000);
        DispatcherUtil::RegisterDispatcher(GDUtil::globalParams()->m_strMainKey, &line);
        EB_SendMsg::GetInstance()->SetDefaultSendMsgKey(GDUtil::globalParams()->m_strMainKey);
    }
    ~LogicCommand() override {
        // This body runs before the members are destroyed, so the dispatchers are cleared while
        // the line registered with them still exists.
        DispatcherUtil::DestoryAllDispatcher();
        AG_SendMsg::DestoryInstance();
    }

    /// The probes sent meanwhile.
    int ProbesIn(double seconds) {
        const int before = line.probes;
        // The clock moves a whole second per update, so 12 seconds take 12 calls and no real
        // waiting.
        for (double passed = 0; passed < seconds; passed += 1) {
            Clock::Advance(1);
            command->UpdateFiftyMs();
        }
        return line.probes - before;
    }

    ProbedLine line;
    Handle<MatchLogicCommand> command = Spawn<MatchLogicCommand>();
};

// Else a probe still counting from the lost line would end the match while the new one is being made.
TEST_F(LogicCommand, EveryWayOfLosingTheLineStopsTheProbesThatTheLinkStarted) {
    for (const char* loss :
         {SocketStatus::kError, SocketStatus::kClose, SocketStatus::kNotLink, SocketStatus::kProxyNotLink}) {
        line.connected = true;
        command->HandleInsideMsg(SocketStatus::kLinkSuccess, {});
        // Probes have to be flowing before the loss, or the silence after it would prove nothing.
        EXPECT_GT(ProbesIn(12), 0) << loss;
        command->HandleInsideMsg(loss, {});
        EXPECT_EQ(ProbesIn(30), 0) << loss;
    }
}

TEST_F(LogicCommand, AReconnectClosesAtOnceAndConnectsAFrameLaterUnlessACloseCallsItOff) {
    command->HandleInsideMsg(MatchDefine::TRY_CONNECT, {});
    // Checked before any frame runs: the close belongs to the message itself, the new connection
    // to a later frame.
    EXPECT_FALSE(line.connected);
    RunFrames(2);
    EXPECT_THAT(line.reconnects, testing::ElementsAre("H:9000"));

    command->HandleInsideMsg(MatchDefine::TRY_CONNECT, {});
    command->HandleInsideMsg(MatchDefine::CLOSE_CONNECT, {});
    RunFrames(2);
    // The one entry is from the first reconnect; the second was called off before it reached the
    // line.
    EXPECT_EQ(line.reconnects.size(), 1);
    EXPECT_FALSE(line.connected);
}

} // namespace
} // namespace billiards
