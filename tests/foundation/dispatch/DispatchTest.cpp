/*
 * Checks how messages, status events and ticks travel from a transport through SimpleMsgDispatch
 * to commands and mediators. Most tests run in single mode: Send goes to an EchoServer, which puts
 * each message straight onto a queue, and the next Tick drains it into the receivers. These are
 * Recorders writing to one journal, so the order across receivers can be compared. The last test
 * uses real loopback connections instead.
 */
#include "engine/scene/World.h"
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/dispatch/IVirtualServer.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "foundation/http/VisitWorkers.h"
#include "foundation/wire/FactoryMessage.h"
#include "foundation/wire/LobbyRequests.h"
#include "tests/foundation/Loopback.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes each call into a shared journal as its name and the message type, the key or "tick".
template <class Role>
struct Recorder final : Object, Role {
    // The journal is held by reference and must outlive the recorder.
    Recorder(std::string ownName, std::vector<std::string>& calls) : name(std::move(ownName)), journal(calls) {}

    void HandleNetMsg(int type, ByteView, const std::string&) override { Note(std::to_string(type)); }
    void HandleInsideMsg(const std::string& key, const MsgContent&) override { Note(key); }
    void UpdateFiftyMs() override { Note("tick"); }
    void Note(const std::string& what) {
        // Written before the reaction runs, so calls made by the reaction come after this one in
        // the journal.
        journal.push_back(name + " " + what);
        if (reactions.contains(what))
            reactions[what]();
    }

    std::string name;
    std::vector<std::string>& journal;
    // Keyed by the noted text without the recorder's name, such as "1" or "tick". A reaction runs
    // each time its text comes.
    std::map<std::string, std::function<void()>> reactions;
};

/// Sends every message back; types from 100 on go on the exempt queue.
struct EchoServer final : Object, IVirtualServer {
    // Keeps the dispatcher's own queues, so a message sent back is waiting there before SendMsg
    // returns.
    void RegisterQueueData(MsgQueue queMsg, MsgQueue queNoLockMsg, StatusQueue) override {
        ordinary = queMsg;
        exempt = queNoLockMsg;
    }
    void HandleNetMsg(int type, ByteView message) override {
        last = CopyBytes(message);
        (type >= 100 ? exempt : ordinary)->Enqueue({type, last});
    }

    MsgQueue ordinary, exempt;
    Bytes last;
};

class Dispatch : public testing::Test {
protected:
    // The world is declared before the recorders and the server and so dies after them.
    // Dispatchers therefore have to go here, while everything they point to still exists.
    ~Dispatch() override { DispatcherUtil::DestoryAllDispatcher(); }

    // Receivers are added between Init and StartAction; one added later gets only ticks. The
    // mediator is added first, yet commands are called before mediators.
    Handle<SimpleMsgDispatch> Start(DispatcherInfo info, bool isDefault = true) {
        const auto dispatch = Node::Create("Dispatch")->AddComponent<SimpleMsgDispatch>();
        dispatch->Init(std::move(info));
        dispatch->AddMediator(&mediator);
        dispatch->AddCommand(&command);
        dispatch->StartAction(isDefault);
        return dispatch;
    }
    Handle<SimpleMsgDispatch> StartSingle() {
        return Start({.m_type = DispathcerType::SINGLE, .m_dispatcherKey = "single", .m_virtualServer = &server});
    }
    static int Send(int type) { return DispatcherUtil::SendMsg(type, CommonKeepAliveMsgDef{}, "single"); }
    /// Runs one tick and takes the journal.
    std::vector<std::string> Tick() {
        // Just over 50 ms, so one tick falls due.
        world.Step(0.051);
        return Calls();
    }
    std::vector<std::string> Calls() { return std::exchange(journal, {}); }

    LogCapture log;
    World world;
    // Comes before the recorders, which take a reference to it.
    std::vector<std::string> journal;
    Recorder<IGameLogicCommand> command{"C", journal};
    Recorder<IGameLogicMediator> mediator{"M", journal};
    EchoServer server;
};

TEST_F(Dispatch, ATickDeliversMessagesThenEventsThenTicksAndLateReceiversOnlyTick) {
    Recorder<IGameLogicCommand> late("Late", journal);
    StartSingle()->AddCommand(&late);
    // Sent while message 1 is being delivered: it lands behind 2 and is still drained in the same
    // tick.
    command.reactions["1"] = [] { Send(3); };
    // The result is the size of the message in bytes, and 0 where nothing was sent.
    EXPECT_EQ(Send(1), 12);
    EXPECT_EQ(server.last, Bytes(12));
    Send(2);
    // The link event dates from the start, before any message, yet it is delivered after them.
    // Late stands between C and M because commands tick first.
    EXPECT_THAT(Tick(), ElementsAre("C 1", "M 1", "C 2", "M 2", "C 3", "M 3", "C socketLinkSuccess",
                                    "M socketLinkSuccess", "C tick", "Late tick", "M tick"));
}

TEST_F(Dispatch, TicksComeAtOnceAndTwentyTimesASecondUntilTheNodeGoes) {
    const auto dispatch = StartSingle();
    // A step of no length already brings the first tick. The 2.01 seconds after it hold 40 whole
    // periods of 0.05.
    world.Step(0);
    EXPECT_EQ(std::ranges::count(Calls(), "C tick"), 1);
    world.Run(2.01);
    EXPECT_EQ(std::ranges::count(Calls(), "C tick"), 40);

    dispatch->GetNode().DestroyNow();
    EXPECT_EQ(Send(1), 0);
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(Dispatch, AHoldTakesEffectInTheMiddleOfADrain) {
    StartSingle();
    // Takes the link event out of the way, so that the lists below hold only messages and ticks.
    Tick();
    command.reactions["1"] = [] {
        // The hold begins while three messages are queued. The mediator still gets message 1,
        // since the hold works between messages; 2 and 3 wait, and 100 passes on the exempt queue.
        // Ticks go on throughout.
        DispatcherUtil::LockMsg("single");
        Send(100);
    };
    for (const int type : {1, 2, 3})
        Send(type);
    EXPECT_THAT(Tick(), ElementsAre("C 1", "M 1", "C 100", "M 100", "C tick", "M tick"));
    DispatcherUtil::UnLockMsg("single");
    EXPECT_THAT(Tick(), ElementsAre("C 2", "M 2", "C 3", "M 3", "C tick", "M tick"));
}

TEST_F(Dispatch, AReceiverThatThrowsEndsOnlyThatTick) {
    StartSingle();
    Tick();
    command.reactions["1"] = [] { throw std::runtime_error("broken"); };
    Send(1);
    Send(2);
    // The exception skips the mediator, the next message and the tick. Message 1 is already off
    // the queue and does not return, while 2 stays for the next tick.
    EXPECT_THAT(Tick(), ElementsAre("C 1"));
    EXPECT_THAT(Tick(), ElementsAre("C 2", "M 2", "C tick", "M tick"));
    EXPECT_EQ(log.Count(LogType::Exception), 1);
}

TEST_F(Dispatch, SingleModeWithoutAServerStaysInert) {
    Start({.m_type = DispathcerType::SINGLE, .m_dispatcherKey = "single"});
    EXPECT_TRUE(log.Contains("single mode: virtual server is null"));
    EXPECT_EQ(Send(1), 0);
    EXPECT_THAT(Tick(), IsEmpty());
}

TEST_F(Dispatch, TheBusIsReEntrantAndFindsReceiversByKey) {
    StartSingle();
    command.reactions["a"] = [] { InsideMsgUtil::SendInsideMsg("b"); };
    InsideMsgUtil::SendInsideMsg("a");
    // The inner message is delivered completely before the outer one reaches the mediator.
    EXPECT_THAT(Calls(), ElementsAre("C a", "C b", "M b", "M a"));

    InsideMsgUtil::SendInsideMsg("a", {}, "x");
    EXPECT_TRUE(log.Contains("InsideMsgUtil key not found，key=x"));

    auto doomed = std::make_unique<Recorder<IGameLogicCommand>>("Doomed", journal);
    const auto successor = Node::Create("Successor")->AddComponent<SimpleMsgDispatch>();
    // Starts under a key already in use and takes it over, so "c" reaches only the new
    // dispatcher's command.
    successor->Init({.m_type = DispathcerType::SINGLE, .m_dispatcherKey = "single", .m_virtualServer = &server});
    successor->AddCommand(doomed.get());
    successor->StartAction(false);
    InsideMsgUtil::SendInsideMsg("c");
    // The dispatcher still lists the destroyed command, but has to notice that it is gone and skip
    // it.
    doomed.reset();
    InsideMsgUtil::SendInsideMsg("d");
    EXPECT_THAT(Calls(), ElementsAre("Doomed c"));
}

TEST_F(Dispatch, DescriptionsGiveWorkingTransportsThatEndWithTheScene) {
    const LoopbackPort game, lobby;
    // Serves as the second dispatcher's key as well, so messages to the lobby are sent by the
    // address.
    const std::string url = "http://" + lobby.Address() + "/lobby";
    Start({.m_dispatcherKey = "game", .m_strIp = "127.0.0.1", .m_iPort = game.Number()});
    Start(DispatcherInfo::ForLobbyService(url, ""), false);
    // The message of 12 bytes from single mode counts 16 over a socket, which is also what the
    // peer reads and echoes below.
    EXPECT_EQ(DispatcherUtil::SendMsg(5, CommonKeepAliveMsgDef{}, "game"), 16);
    EXPECT_EQ(DispatcherUtil::SendMsg(7, LBMsgHeadDef{}, url), 144);
    // Neither port has accepted yet: the system completes connections to a listening port by
    // itself.
    EXPECT_EQ(std::ranges::count(Tick(), "M socketLinkSuccess"), 2);

    const Peer gamePeer = game.Accept();
    gamePeer.Send(gamePeer.Receive(16));
    Peer lobbyPeer = lobby.Accept();
    EXPECT_THAT(lobbyPeer.ReceiveHttpHead(), testing::StartsWith("GET /lobby?v="));
    lobbyPeer.Send("HTTP/1.1 200 OK\r\n\r\nAAAAAA==");
    // The reply names no length, so closing the connection is what ends its body.
    lobbyPeer.Close();
    // No frame runs in this wait. The frames that follow then find the visit finished.
    WaitUntil([&] { return world.Get<VisitWorkers>().JoinFinished() == 0; });
    WaitUntil([&] {
        // The journal is not taken between the steps, so the two replies may come in different
        // ticks.
        world.Step(0.051);
        return std::ranges::count(journal, "M 5") + std::ranges::count(journal, "M 7") == 2;
    });

    DispatcherUtil::DestoryAllDispatcher();
    EXPECT_FALSE(DispatcherUtil::GetDispatcher("game"));
    // Receive gives nothing only once the other end has closed, so destroying the dispatchers did
    // close the socket.
    EXPECT_THAT(gamePeer.Receive(1), IsEmpty());
}

} // namespace
} // namespace billiards
