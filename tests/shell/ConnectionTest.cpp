/*
 * Drives the game command, its mediator and the lobby senders against transports that live in
 * memory. The Connection fixture registers two of them as "H:9000" and "H:9001", fixes the clock
 * and spawns the command. A test then feeds it link states and encoded records, or moves the clock
 * and ticks it once, and decodes what the transports kept. The mediator is tested by itself, with
 * a message box whose buttons the test presses by calling the stored handlers. The lobby senders
 * are static and find their transport by key, so those tests set the key first.
 */
#include "foundation/dispatch/DispatcherUtil.h"
#include "foundation/dispatch/InsideMsgUtil.h"
#include "foundation/dispatch/QueuedDispatcher.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "foundation/wire/LobbyRequests.h"
#include "resources/msgbox/CMsgBox.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/net/BaseGameLogicCommand.h"
#include "shell/net/BaseGameLogicMediator.h"
#include "shell/net/BaseGameSendMsg.h"
#include "shell/net/BaseHttpSendMsg.h"
#include "tests/foundation/Loopback.h"
#include "tests/shell/ShellFixture.h"

namespace billiards {
namespace {

using namespace testing;

/// A transport that notes what is done to it.
struct NotingTransport : Object, QueuedDispatcher {
    bool Connect(const std::string&, std::uint32_t) override { return true; }
    bool Connect(const std::string&, const std::string&) override { return true; }
    // Keeps the move as one text, outer address first and inner second, so a test can compare all
    // four values at once; empty means no move was asked for.
    void ChangeConnect(const std::string& host, std::uint32_t port, const std::string& inner,
                       std::uint32_t innerPort) override {
        movedTo = fmt::format("{}:{} {}:{}", host, port, inner, innerPort);
    }
    int SendMsg(Bytes data, int type) override {
        sent.push_back({type, std::move(data)});
        return 1;
    }
    // Record lists are dropped, so Count and Last see only what was sent as bytes.
    int SendMsg(const RecordList&, int) override { return 0; }
    // Closing merely clears the flag, so a test can set it again and reuse the transport.
    void Close() override { connected = false; }
    bool IsConnect() const override { return connected; }
    void SetProxyServerInfo(std::vector<ProxyInfo>, const std::string&, int) override {}

    std::ptrdiff_t Count(int type) const { return std::ranges::count(sent, type, &Decompression::iMsgType); }
    template <class Record>
    Record Last() const {
        // With nothing sent, size() - 1 wraps to the largest size_t and at() throws, so the test
        // fails instead of reading a stray element.
        return XConvert::ToObject<Record>(sent.at(sent.size() - 1).pMsg);
    }

    bool connected = true;
    std::string movedTo;
    std::vector<Decompression> sent;
};

// Holds the last content shown, handlers included, so that a test can confirm it later, even
// twice. An empty optional means that no box appeared.
struct NotingBox : Object, IMsgBox {
    void Present(Content content) override { shown = std::move(content); }
    void SetMsgBoxBtnName(const std::string&, const std::string&, const std::string&) override {}
    void CloseDialog() override {}
    std::optional<Content> shown;
};

// Each way out writes its own text into one shared string: the last call wins, and an empty string
// means none was called.
struct NotingMediator : BaseGameLogicMediator {
    void QuitGame() override { outcome = "lobby"; }
    void QuitGameToLogin() override { outcome = "login"; }
    void CallBackAuthenResOK() override { outcome = "accepted"; }
    void CallBackHandleActiveMoney(int type, int amount) override { outcome = fmt::format("{} {}", type, amount); }
    void CallBackHandleActGameBaseTaskInfo(ByteView) override { outcome = "task"; }
    std::string outcome;
};

/// Makes itself the bus's default receiver.
struct BusListener : Component, IGameLogicCommand, IVirtualServer {
    // The component adds the dispatcher to its own node and serves it both as virtual server and
    // as command.
    void OnCreate() override {
        const auto dispatch = GetNode().AddComponent<SimpleMsgDispatch>();
        dispatch->Init({.m_type = DispathcerType::SINGLE, .m_dispatcherKey = "bus", .m_virtualServer = this});
        dispatch->AddCommand(this);
        dispatch->StartAction(true);
    }
    void HandleInsideMsg(const std::string& name, const MsgContent& content) override {
        // As gives null when the content is no SocketDetailInfo; the event is then noted by name
        // alone. Otherwise the request type follows, as in "httpNoDispatcher 16".
        const auto* detail = content.As<SocketDetailInfo>();
        heard.push_back(detail ? fmt::format("{} {}", name, detail->reqType) : name);
    }
    void HandleNetMsg(int, ByteView, const std::string&) override {}
    void HandleNetMsg(int, ByteView) override {}
    void RegisterQueueData(MsgQueue, MsgQueue, StatusQueue) override {}
    void UpdateFiftyMs() override {}
    std::vector<std::string> heard;
};

class Connection : public ShellFixture {
protected:
    // The command already exists here, since member initializers run before this body. It
    // therefore has to find its transports by key when it needs them, not when it is created.
    Connection() {
        Clock::SetUtcSeconds(1'000'000.25);
        GDUtil::init();
        GDUtil::globalParams()->SetGameInfo("H", 9000, "I", 7000);
        DispatcherUtil::RegisterDispatcher("H:9000", &main);
        DispatcherUtil::RegisterDispatcher("H:9001", &second);
        login.iGameID = 1009;
    }
    // Members are destroyed after this body, so the registry is emptied while the two transports,
    // which it was given by address, still exist.
    ~Connection() override { DispatcherUtil::DestoryAllDispatcher(); }

    template <class... Records>
    void Receive(int type, const Records&... records) {
        // Several records are encoded one after another into one message, which is how a header
        // followed by its list entries is fed in.
        command->HandleNetMsg(type, XConvert::ToByte(records...), "H:9000");
    }
    void Link() { command->HandleInsideMsg(SocketStatus::kLinkSuccess, {}); }
    // Makes one tick however long the jump is, so whatever falls due in the interval has a single
    // update to happen in.
    void TickAfter(double seconds) {
        Clock::Advance(seconds);
        command->UpdateFiftyMs();
    }

    NotingTransport main;
    NotingTransport second;
    Handle<BaseGameLogicCommand> command = Spawn<BaseGameLogicCommand>();
    KinetUserLoginDataDef& login = GlobeData::GetInstance().m_pKinetUserLoginData;
};

TEST_F(Connection, ALinkAuthenticatesAndNamesTheBlockServerOnce) {
    GDUtil::myPlay()->iUserID = 7;
    GDUtil::myPlay()->szUserToken = "token";
    // Language type 0 is expected to go out as 1 in the request.
    GDUtil::globalParams()->m_iLanguageType = 0;
    GlobeData::GetInstance().SetBlockServerID(31);
    Link();
    const auto request = main.Last<AuthenReqDef>();
    EXPECT_EQ(std::tie(request.UserID, request.ServerID, request.LoginType, request.Language), std::tuple(7, 31, 1, 1));
    EXPECT_EQ(request.UserToken + request.VersionNum, "tokenV1.01");
    EXPECT_TRUE(main.IsNoLockMsg(FactoryMessage::COMMON_KICKOUT_MSG) &&
                main.IsNoLockMsg(FactoryMessage::NETWORK_TEST_MSG));
    Link();
    // The block server ID is used up by the first link: 31 goes out once, then 0.
    EXPECT_EQ(main.Last<AuthenReqDef>().ServerID, 0);
}

TEST_F(Connection, TheGameAndThePrivateRoomDecideTheKindOfAuthentication) {
    // For game 2009, group and code give 4, group and rules 3, code and rules 2, rules alone 1,
    // and a lone group or nothing 0. The fourth row holds a code of 0 and still gives 2, where an
    // absent code gives 1, so presence counts and not the value. The last two rows fill every
    // field for other games and expect 0.
    const struct {
        int game;
        std::optional<std::uint32_t> group, code;
        const char* rules;
        int type;
    } cases[] = {{2009, 5, 6, "", 4},    {2009, 5, {}, "r", 3}, {2009, 5, {}, "", 0}, {2009, {}, 0, "r", 2},
                 {2009, {}, {}, "r", 1}, {2009, {}, {}, "", 0}, {1009, 5, 6, "r", 0}, {37, 5, 6, "r", 0}};
    for (const auto& [game, group, code, rules, type] : cases) {
        // Assigning a whole record puts the fields not named here back to their defaults, so no
        // case inherits from the one before.
        login = {.iGameID = game, .groupId = group, .roomCode = code, .roomRules = rules};
        Link();
        const auto request = main.Last<AuthenReqDef>();
        EXPECT_EQ(request.AuthType, type);
        EXPECT_EQ(request.GroupId, game == 2009 ? group.value_or(0) : 0);
        EXPECT_EQ(request.RoomCode, game == 2009 ? code.value_or(0) : 0);
        EXPECT_EQ(request.RoomRules, game == 2009 ? rules : "");
    }
    login.iGameID = 75;
    EXPECT_THAT([&] { Link(); }, ThrowsMessage<std::invalid_argument>(StrEq("game: [HGame], can not auth")));
    // The sizes match only if each link sent exactly one message and the refused game sent none.
    EXPECT_EQ(main.sent.size(), std::size(cases));
}

TEST_F(Connection, KeepAlivesGoEveryTwentyOneSecondsWhileLinked) {
    TickAfter(0);
    Link();
    std::vector<std::ptrdiff_t> counts;
    // The ticks fall 0, 20, 21 and 41 seconds after the link. The first sends at once, 20 seconds
    // are too few, 21 are enough, and at 41 only 20 have passed since the last one.
    for (const double seconds : {0, 20, 1, 20}) {
        TickAfter(seconds);
        counts.push_back(main.Count(FactoryMessage::KEEP_ALIVE_MSG));
    }
    // Once the link is closed, even 60 seconds bring no further keep-alive.
    command->HandleInsideMsg(SocketStatus::kClose, {});
    TickAfter(60);
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 2));
    EXPECT_EQ(main.Count(FactoryMessage::KEEP_ALIVE_MSG), 2);
}

TEST_F(Connection, TheThirdUnansweredProbeCloses) {
    Link();
    command->StartNetTest(5, 3);
    // A second start must not replace the running test: with a limit of 1, the unanswered probes
    // below would close the link too early.
    command->StartNetTest(0.5f, 1);
    for (const double seconds : {0, 5, 1})
        TickAfter(seconds);
    EXPECT_EQ(main.Count(FactoryMessage::NETWORK_TEST_MSG), 2);
    Receive(FactoryMessage::NETWORK_TEST_MSG, NetWorkTestDef{.Type = 0});
    // A message of Type 0 is answered with one of Type 2, and it also clears the unanswered
    // probes; otherwise the next two ticks would reach the limit of 3.
    EXPECT_EQ(main.Last<NetWorkTestDef>().Type, 2);

    TickAfter(6);
    TickAfter(6);
    // Type 2 does not count as an answer. Two probes are open at this point, so the next tick
    // still reaches three and closes both transports, not just the main one.
    Receive(FactoryMessage::NETWORK_TEST_MSG, NetWorkTestDef{.Type = 2});
    EXPECT_TRUE(main.connected);
    TickAfter(6);
    EXPECT_FALSE(main.connected || second.connected);
}

TEST_F(Connection, TheWorldKnowsOfAProbeAwaitingItsAnswerUntilItComesTheTestStopsOrTheCommandGoes) {
    Link();
    command->StartNetTest(5, 3);
    std::vector<bool> awaits;
    // The question is static and covers every command, so a command must take back its own share
    // when its test stops or it is destroyed.
    const auto note = [&] { awaits.push_back(BaseGameLogicCommand::IsAnyProbeUnanswered()); };
    note();
    TickAfter(6);
    note();
    TickAfter(6);
    // Two probes are out by now, and one answer settles both.
    Receive(FactoryMessage::NETWORK_TEST_MSG, NetWorkTestDef{.Type = 0});
    note();
    TickAfter(6);
    command->StopNetTest();
    note();
    command->StartNetTest(5, 3);
    TickAfter(6);
    // The node goes while a probe is still open; if the command did not clean up, the last note
    // would stay true.
    command->GetNode().DestroyNow();
    note();
    EXPECT_THAT(awaits, ElementsAre(false, true, false, false, false));
}

TEST_F(Connection, ARedirectMovesTheMainTransportAndLaterReconnectsGoThereToo) {
    Receive(FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG, CenterServerResDef{.iNum = 1},
            ClientServerInfoDef{0x0100007F, 5000, 0x0500000A, 6000});
    // Taking the text out empties it, so the later check can tell whether the main transport was
    // moved a second time.
    EXPECT_EQ(std::exchange(main.movedTo, {}), "127.0.0.1:5000 10.0.0.5:6000");
    second.Close();
    // Only the closed transport is moved. It gets the redirected hosts with both ports one higher
    // than the main ones, 5001 and 6001, while the connected main transport is left alone.
    command->ChangeConnect();
    EXPECT_EQ(main.movedTo, "");
    EXPECT_EQ(second.movedTo, "127.0.0.1:5001 10.0.0.5:6001");
}

TEST_F(Connection, RefusalsCloseButAWarningDoesNot) {
    const auto closes = [&](int type, const auto& record) {
        // Opens the transport again first, so each answer depends on this one record and not on an
        // earlier refusal.
        main.connected = true;
        Receive(type, record);
        return !main.connected;
    };
    EXPECT_FALSE(closes(FactoryMessage::COMMON_KICKOUT_MSG, CommonClientResDef{.iResult = 2}));
    EXPECT_TRUE(closes(FactoryMessage::COMMON_KICKOUT_MSG, CommonClientResDef{.iResult = 0}));
    EXPECT_TRUE(closes(FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG, CenterServerResDef{.iNum = 0}));
    EXPECT_FALSE(closes(FactoryMessage::AUTHEN_RES_MSG, AuthenResDef{.UserID = 7, .ServerTime = 500}));
    Clock::Advance(10);
    // The accepted login brought server time 500, which then runs on with the clock: 10 seconds
    // later it is 510.
    EXPECT_EQ(GDUtil::myPlay()->GetServerTime(), 510);

    AuthenResDef refusal{.ErrorCode = 1, .ServerID = 3, .CenterServerID = 4};
    EXPECT_TRUE(closes(FactoryMessage::AUTHEN_RES_MSG, refusal));
    // A refusal whose GameID is 0 leaves the player's server ID alone; the same refusal with
    // GameID 37 stores its ServerID of 3.
    EXPECT_EQ(GDUtil::myPlay()->iServerID, 0);
    refusal.GameID = 37;
    EXPECT_TRUE(closes(FactoryMessage::AUTHEN_RES_MSG, refusal));
    EXPECT_EQ(GDUtil::myPlay()->iServerID, 3);

    // An unknown type is logged in hexadecimal and must not cost the connection.
    EXPECT_FALSE(closes(0xA001, MsgHeadDef{}));
    EXPECT_TRUE(log.Contains("BaseGameLogicCommand HandleNetMsg,msgType=A001"));
}

TEST_F(Connection, TheMediatorExplainsEachEventAndLeavesTheRightWay) {
    using M = FactoryMessage;
    const auto kick = [](std::int16_t result) {
        return XConvert::ToByte(CommonClientResDef{.iResult = result, .strErrorMsg = "Go"});
    };
    const auto authen = [](std::int8_t code) { return XConvert::ToByte(AuthenResDef{.ErrorCode = code}); };
    const auto servers = [](int count) { return XConvert::ToByte(CenterServerResDef{.iNum = count}); };
    // Each row gives the message type, the encoded record, the expected box text and the outcome
    // after confirming. Kick result 2 shows its text but leads nowhere, result 1 leads to the
    // login and 0 to the lobby. Authentication code 5 has no text of its own, so its number is
    // shown.
    const std::tuple<int, Bytes, const char*, const char*> cases[] = {
        {M::COMMON_KICKOUT_MSG, kick(2), "Go", ""},
        {M::COMMON_KICKOUT_MSG, kick(1), "Go", "login"},
        {M::COMMON_KICKOUT_MSG, kick(0), "Go", "lobby"},
        {M::AUTHEN_RES_MSG, authen(0), "", "accepted"},
        {M::AUTHEN_RES_MSG, authen(1), "Your account is in other games.", "lobby"},
        {M::AUTHEN_RES_MSG, authen(2), "Your account is logged in elsewhere\uFF01Please log in again.", "login"},
        {M::AUTHEN_RES_MSG, authen(5), "Error code:[5]", "lobby"},
        {M::CENTER_CLIENT_GET_CSERVER_LIST_MSG, servers(-2), "Game maintenance, please try again later", "lobby"},
        {M::CENTER_CLIENT_GET_CSERVER_LIST_MSG, servers(0), "This room is full, please choose another room", "lobby"},
        {M::CENTER_CLIENT_GET_CSERVER_LIST_MSG, servers(3), "", ""},
        {M::ACTIVITY_INFO_CLINENT_MSG, XConvert::ToByte(ActivityInfoToClientMsgDef{{}, 4, 50}), "", "4 50"},
        {M::ACT_GAME_BASE_TASK_MSG, XConvert::ToByte(ActGameBaseTaskInfoMsgDef{}), "", ""},
    };
    for (const auto& [type, message, text, outcome] : cases) {
        NotingBox box;
        NotingMediator mediator;
        // Box and mediator are new for each case, so the shared message box has to be pointed at
        // the new one before the message arrives.
        CMsgBox::ShareMsgBox().ImpMsgBox(&box);
        mediator.HandleNetMsg(type, message, "");
        // No box at all is compared as an empty text, so rows with "" also check that nothing
        // popped up.
        EXPECT_EQ(box.shown ? box.shown->message : "", text);
        if (box.shown && box.shown->onConfirm)
            box.shown->onConfirm();
        EXPECT_EQ(mediator.outcome, outcome) << text;
    }
}

TEST_F(Connection, AnExitQuestionThatOutlivesItsMediatorDoesNothing) {
    NotingBox box;
    CMsgBox::ShareMsgBox().ImpMsgBox(&box);
    auto mediator = std::make_unique<NotingMediator>();
    mediator->HandleInsideMsg(GameDefine::EXIT, {});
    EXPECT_EQ(box.shown.value().type, MsgBoxType::MESSAGE_ASK);
    box.shown->onConfirm();
    EXPECT_EQ(mediator->outcome, "lobby");
    mediator.reset();
    // The box still holds the handler after its mediator is gone. Nothing is asserted: the handler
    // must notice the loss itself, as a call through the old pointer would touch freed memory.
    box.shown->onConfirm();
}

TEST_F(Connection, TheOneShotKeyServesOneLobbySenderOnly) {
    GDUtil::globalParams()->SetGameInfo("H:9000", "");
    BaseHttpSendMsg::UseDispatcherKey("H:9001");
    // The list has five places: seven addresses are cut to the first five, and two are filled up
    // with zeros. The first request takes the one-shot key to the second transport, the next falls
    // back to "H:9000".
    BaseHttpSendMsg::SendGetProxyInfoReq({1, 2, 3, 4, 5, 6, 7});
    BaseHttpSendMsg::SendGetProxyInfoReq({1, 2});
    EXPECT_THAT(second.Last<GetProxyInfoReqDef>().iNotConnectIP, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(main.Last<GetProxyInfoReqDef>().iNotConnectIP, ElementsAre(1, 2, 0, 0, 0));

    BaseHttpSendMsg::UseDispatcherKey("H:9001");
    // This sender uses the key up as well, so the relief request after it arrives at the main
    // transport.
    BaseHttpSendMsg::SendRecordGameState(0, 0, 0, 0, 0, "", "");
    BaseHttpSendMsg::SendGetRelief();
    EXPECT_EQ(main.Count(HttpMsgType::HANDLE_USER_RELIEF), 1);
}

TEST_F(Connection, ALobbyRequestThatCannotGoOutIsReportedOnTheBus) {
    // The listener must be there before the first send, or the early events would go unheard.
    const auto bus = Spawn<BusListener>();
    Device::Current().reachability = Reachability::None;
    // No lobby key is set yet, so this request reports the missing dispatcher; the next one has a
    // key and reports the network instead.
    BaseHttpSendMsg::SendGetRelief();
    GDUtil::globalParams()->SetGameInfo("H:9000", "");
    BaseHttpSendMsg::SendHttpRoomInfoReq();
    BaseHttpSendMsg::SendExceptionData(1, "", "");
    std::string reply;
    // The caller learns of the failure through its own callback, and before the call returns,
    // since the reply is checked without any wait.
    BaseHttpSendMsg::SendGoogleVacData("", "", "", [&](ByteView bytes) { reply = AsText(bytes); });

    EXPECT_THAT(bus->heard, ElementsAre("netStatusError", "httpNoDispatcher 16", "netStatusError",
                                        "httpNetStatusError 8", "netStatusError"));
    EXPECT_THAT(main.sent, IsEmpty());
    EXPECT_EQ(reply, "-1#");
}

TEST_F(Connection, AnErrorReportCarriesItsValuesEscaped) {
    const LoopbackPort service;
    ServerProfiles::m_pServerInfo.m_strCommErrLogURL = "http://" + service.Address() + "/log";
    GDUtil::myPlay()->iUserID = 7;
    BaseHttpSendMsg::SendExceptionData(1, "ab", "");
    // The blank in "OS 9" becomes %20, and the message "ab" goes out as the hex of its bytes, 61
    // and 62. The blank at the end of the expected text proves that nothing follows that value.
    EXPECT_THAT(service.Accept().ReceiveHttpHead(),
                StartsWith("POST /log?type=1&mac=null&userId=7&agentId=0&deviceType=&osVersion=OS%209"
                           "&clientVersion=2.0.1&exInfo=&errMsg=6162 "));
}

} // namespace
} // namespace billiards
