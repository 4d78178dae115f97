/*
 * Tests how a game table on the client reacts to the server: which state a message changes, which
 * hooks of the command it calls and which requests go back. Most tests hand records straight to
 * the command, while the fixture itself plays the server and collects what is sent. The last test
 * runs the same command against a server on the loopback address, in real time. The table, the
 * player data and the sender are reached through static accessors and outlive a single test, so
 * both fixtures begin by resetting the shell and the lobby.
 */
#include "engine/app/FramePacer.h"
#include "engine/core/Clock.h"
#include "engine/packs/TextAsset.h"
#include "foundation/dispatch/IVirtualServer.h"
#include "foundation/dispatch/SimpleMsgDispatch.h"
#include "lobby/Lobby.h"
#include "lobby/table/AG_GameText.h"
#include "lobby/table/AG_GlobalParams.h"
#include "lobby/table/AG_LogicCommand.h"
#include "resources/packs/AssetUtil.h"
#include "shell/Shell.h"
#include "shell/data/GDUtil.h"
#include "shell/data/GlobeData.h"
#include "shell/scene/AssetGroup.h"
#include "tests/lobby/TestGame.h"
#include "tests/server/flows/ServerFixture.h"
#include "tests/support/SceneFixture.h"

namespace billiards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Msg = AG_FactoryMessage;

constexpr int kMe = 7;
constexpr int kOther = 8;

/// Notes its hooks and the inside messages, and tests the line as the games do.
struct NotingCommand : AG_LogicCommand {
    using AG_LogicCommand::m_bSitWhenChangeTable;
    std::vector<std::string> notes;

    void HandleInsideMsg(const std::string& type, const MsgContent& content) override {
        // The net test starts on the link, before the base class handles the message.
        if (type == SocketStatus::kLinkSuccess)
            StartNetTest(5, 3);
        // Socket messages stay out of the notes, so a test can compare the whole list and see only
        // hooks and table events such as "exit".
        if (!type.starts_with("socket"))
            notes.push_back(type);
        AG_LogicCommand::HandleInsideMsg(type, content);
    }
    // This hook and those below do not call the base class, so a note is all that happens: after
    // "close" the connection is as it was.
    void CloseConnect() override { notes.emplace_back("close"); }
    void MySelfAgainBack() override { notes.emplace_back("I am back"); }
    void OtherPlayerAgainBack(int seat) override { notes.push_back(fmt::format("back {}", seat)); }
    void OtherPlayerDisconnect(int seat) override { notes.push_back(fmt::format("offline {}", seat)); }
    void SubPlayerFromTable(AG_PlayerNode& player) override { notes.push_back(fmt::format("gone {}", player.iUserID)); }
    void OneGameResetGameInfo() override { notes.emplace_back("reset"); }
    void PlayerStandUp() override { notes.emplace_back("stood up"); }
    void CallbackOnSitDownSuccess(const GameSitDownResDef& result) override {
        notes.push_back(fmt::format("sat at {}", result.TableID));
    }
};

// Builds the game node with its command and a running dispatcher. The dispatcher and the sender
// must use the same key, so both take it from the global parameters. The transport is a copy of
// the caller's, as the key is filled in here, and its address has to be read before Init moves it
// away. The command is added before StartAction, so it is in place when messages begin to arrive.
Handle<NotingCommand> StartTableGame(DispatcherInfo transport) {
    GDUtil::init<TestPlayer, TestTable, AG_GlobalParams>();
    GDUtil::globalParams()->SetGameInfo(transport.m_strIp, transport.m_iPort, "", 0);
    transport.m_dispatcherKey = GDUtil::globalParams()->m_strMainKey;
    TestSender::GetInstance()->SetDefaultSendMsgKey(transport.m_dispatcherKey);

    const Handle<Node> node = Node::Create("Game");
    auto command = node->AddComponent<NotingCommand>();
    const auto dispatch = node->AddComponent<SimpleMsgDispatch>();
    dispatch->Init(std::move(transport));
    dispatch->AddCommand(command);
    dispatch->StartAction(true);
    return command;
}

// Stands first among the bases of both fixtures. Bases are built in the order of their
// declaration, so the resets run before the scene or the server is set up and before the fixture's
// own members exist.
struct FreshProcess {
    FreshProcess() {
        shell::Reset();
        lobby::Reset();
    }
};

// A table whose server is the fixture. Requests from the client arrive in HandleNetMsg and pile up
// in sent; records from the server go in through Receive, which calls the command without the
// dispatcher, so a test can check the outcome on its next line.
struct Table : FreshProcess, SceneFixture, Object, IVirtualServer {
    std::vector<Decompression> sent;
    Handle<NotingCommand> command;

    Table() {
        GlobeData::GetInstance().m_pKinetUserLoginData = {.iUserID = kMe, .iGameID = 1009, .iVipType = 3};
        // The dispatcher gets a pointer to a fixture whose constructor is still running. That
        // works because sent is already built when the body begins, so a message that comes this
        // early has a place to go.
        command = StartTableGame({.m_type = DispathcerType::SINGLE, .m_strIp = "table", .m_virtualServer = this});
    }
    // The bytes are copied out of the view, so tests can decode them long after this call has
    // returned.
    void HandleNetMsg(int type, ByteView message) override { sent.push_back({type, {message.begin(), message.end()}}); }
    void RegisterQueueData(MsgQueue, MsgQueue, StatusQueue) override {}

    template <class Record>
    void Receive(int type, const Record& record) {
        command->HandleNetMsg(type, XConvert::ToByte(record), "");
    }
    /// Seats count from 1, as on the wire.
    void Seat(int user, std::int8_t seat, std::int8_t ready = 0) {
        ClientPlayerInfoDef info;
        info.UserID = user;
        info.cServerTablePos = seat;
        info.cIfReady = ready;
        // The money follows from the user id and so tells whose record was applied: 7000 for kMe,
        // 8000 for kOther.
        info.liMoney = 1000 * user;
        Receive(Msg::GAME_PLAYER_INFO_MSG, info);
    }
    // Gives every case the same start: two ready players at a table for two, outside a game, with
    // no notes. LeaveTable removes whoever the last case left behind. The own seat has to come
    // first, since another player's record is not seated before it. The notes are cleared last, so
    // that those of the seating itself are dropped.
    void SeatBoth() {
        table().LeaveTable();
        table().MinStartNum = 2;
        table().GameState = A_GAME_STATE::A_GAME_NO;
        Seat(kMe, 1, 1);
        Seat(kOther, 2, 1);
        command->notes.clear();
    }
    void Leave(int user, int state) {
        PlayerLeaveTableNoticeDef notice;
        notice.iUserID = user;
        notice.iLeaveState = state;
        // Matches the seats that SeatBoth hands out: 1 for kMe, 2 for kOther.
        notice.cTableNumExtra = user == kMe ? 1 : 2;
        Receive(Msg::GAME_LEVAVE_TABLE_MSG, notice);
    }
    // Empties the list while reading it, so each call reports only what was sent since the last
    // one.
    std::vector<int> TakeSent() {
        std::vector<int> types;
        for (const Decompression& message : std::exchange(sent, {}))
            types.push_back(message.iMsgType);
        return types;
    }
    static AG_TableItem& table() { return *AG_TableItem::Instance(); }
};

TEST_F(Table, SeatsNeedTheOwnSeatAndReadyNeedsAFullTableOutsideAGame) {
    table().MinStartNum = 2;
    // Without an own seat the record seats nobody. The log shows the position counted from 0, so
    // seat 1 appears as 0.
    Seat(kOther, 1);
    EXPECT_TRUE(log.Contains("HandlePlayerInfo iServerTablePos=0"));
    // Seat 0 lies before the first one and leaves the own player at position -1, but the money of
    // the record is still taken over.
    Seat(kMe, 0);
    EXPECT_EQ(std::tuple(table().GetTablePlayerNum(), table().MyServerTablePos, GDUtil::myPlay()->iMoney),
              std::tuple(0, -1, 7000));

    Seat(kMe, 2);
    Seat(kOther, 3);
    // Seat fills in no VIP type, so the 3 has to come from the login data of the constructor.
    EXPECT_EQ(table().MyPlayer()->iVipType, 3);
    EXPECT_THAT(TakeSent(), IsEmpty());
    // Seat 3 did not complete a table for two, and no ready request went out. Seat 1 does complete
    // it, and the request follows.
    Seat(kOther, 1);
    // The opponent is local player 0 whichever seat it holds: here kMe sits at seat 2, after
    // SeatBoth at seat 1.
    EXPECT_EQ(table().LocalPlayer(0)->iUserID, kOther);
    EXPECT_THAT(TakeSent(), ElementsAre(Msg::GAME_READY_REQ_MSG));

    Seat(kOther, 1, 1);
    // kMe at position 1 is not ready, so the next ready player after position 0 is position 0
    // itself. When kOther is no longer ready either, the answer is -1.
    EXPECT_EQ(table().GetNextPlayerServerPos(0), 0);
    table().GameState = A_GAME_STATE::A_GAME_START;
    // The table is full and kOther not ready, as when the request went out above, but during a
    // game no second request may follow.
    Seat(kOther, 1);
    EXPECT_EQ(table().GetNextPlayerServerPos(0), -1);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Table, TheOwnSeatBringsTheMoneyThatTheServerHolds) {
    // As after a result that was lost with the connection.
    GDUtil::myPlay()->iMoney = 1;
    Seat(kMe, 1);
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 7000);
}

TEST_F(Table, LeaveNotices) {
    // Each case starts with both players seated. An opponent who goes offline (1) or comes back
    // (-1) keeps the seat; 0 and the unlisted 99 both free it. For the own player, 2 and 3 both
    // clear the whole table, but only 2 asks for a new seat, and 10 leaves the seats alone while
    // it ends the connection.
    const struct {
        int user, state, playersLeft;
        std::vector<std::string> notes;
        std::vector<int> sent = {};
    } cases[] = {
        {kOther, 0, 1, {"gone 8"}},
        {kOther, 1, 2, {"offline 0"}},
        {kOther, -1, 2, {"back 0"}},
        {kOther, 99, 1, {"gone 8"}},
        {kOther, 5, 2, {}},
        {kMe, 0, 2, {}},
        {kMe, -1, 2, {"I am back"}},
        {kMe, 2, 0, {"gone 7", "gone 8", "reset"}, {Msg::GAME_SITDOWN_REQ_MSG}},
        {kMe, 3, 0, {"gone 7", "gone 8", "reset"}},
        {kMe, 10, 2, {"exit", "close"}},
        {kMe, 99, 1, {"stood up"}},
    };
    for (const auto& notice : cases) {
        SCOPED_TRACE(fmt::format("user {} state {}", notice.user, notice.state));
        SeatBoth();
        Leave(notice.user, notice.state);
        EXPECT_EQ(command->notes, notice.notes);
        EXPECT_EQ(table().GetTablePlayerNum(), notice.playersLeft);
        EXPECT_EQ(TakeSent(), notice.sent);
    }

    // Clearing the flag holds back the request for one change of table only: handling the notice
    // sets it to true again.
    command->m_bSitWhenChangeTable = false;
    Leave(kMe, LeaveState::kChangeTable);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_TRUE(command->m_bSitWhenChangeTable);
}

TEST_F(Table, TheGameInfoAsksForASeatOnlyWhenTheClientMustSitItself) {
    for (const std::int8_t kind : {GameInfoKind::kMustSitDown, GameInfoKind::kSeated}) {
        Receive(Msg::GAME_GAMEINFO_RES_MSG,
                GameInfoResDef{
                    .ResType = kind, .MinStartNum = 2, .BasePoint = 500, .SendCardTime = 30, .MaxTimeoutCount = 3});
        EXPECT_EQ(std::tuple(table().GameInfoType, table().MinStartNum, table().BasePoint, table().SendCardTime,
                             table().MaxTimeoutCount),
                  std::tuple(kind, 2, 500, 30, 3));
        // Takes the messages whole, where TakeSent would keep only their types, because the body
        // of the request is checked too.
        const std::vector<Decompression> requests = std::exchange(sent, {});
        EXPECT_EQ(requests.size(), kind == GameInfoKind::kMustSitDown ? 1u : 0u);
        if (!requests.empty()) {
            const auto request = XConvert::ToObject<GameSitDownReqDef>(requests.front().pMsg);
            EXPECT_EQ(std::tuple(requests.front().iMsgType, request.TableID, request.TableNumExtra, request.iCheckCode),
                      std::tuple(Msg::GAME_SITDOWN_REQ_MSG, 0, -1, 0));
        }
    }
}

TEST_F(Table, ASitDownResultSetsTheStateAndAnUnknownOneOnlyTheTable) {
    const struct {
        std::int8_t result;
        int state;
        std::vector<std::string> notes;
    } cases[] = {
        {0, A_GAME_STATE::A_GAME_NO, {"sat at 10"}},
        {1, A_GAME_STATE::A_GAME_WATCH, {}},
        {2, A_GAME_STATE::A_GAME_GETUP, {}},
        {5, A_GAME_STATE::A_ONE_GAME_END, {}},
    };
    for (const auto& [result, state, notes] : cases) {
        // The plus turns the int8_t into an int, which prints as a number and not as a character.
        SCOPED_TRACE(+result);
        // None of the known results leads to this state, so it shows whether the answer changed
        // anything: 0, 1 and 2 replace it, 5 must leave it, though the table still becomes 10 + 5
        // = 15.
        table().GameState = A_GAME_STATE::A_ONE_GAME_END;
        command->notes.clear();
        GameSitDownResDef answer{.TableNumExtra = 1, .TableID = 10 + result};
        answer.Result = static_cast<SitDownStatus>(result);
        Receive(Msg::GAME_SITDOWN_RES_MSG, answer);
        EXPECT_EQ(std::tuple(table().TableID, table().GameState), std::tuple(10 + result, state));
        EXPECT_EQ(command->notes, notes);
    }
    EXPECT_TRUE(log.Contains("no such status: [5]  for sit down res"));
}

TEST_F(Table, ReadinessAndMoneyReachTheirSeats) {
    SeatBoth();
    // SeatBoth seats both players ready, so this has to be undone before a notice can show its
    // effect.
    table().ClearReadyState();
    Receive(Msg::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{.cTableNumExtra = 2});
    // Nobody sits at seat 9; the notice must pass without making either player ready.
    Receive(Msg::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{.cTableNumExtra = 9});
    EXPECT_EQ(std::pair(table().MyPlayer<AG_PlayerNode>()->IfReady, table().LocalPlayer<AG_PlayerNode>(0)->IfReady),
              std::pair(0, 1));

    // The own money is held twice, in the player data and at the table, and both must become 50 +
    // 7 = 57. The opponent's becomes 58.
    for (const int user : {kMe, kOther})
        Receive(Msg::GAME_REFRESH_USERINFO, RefreshUserInfoResDef{.iType = 1, .iUserID = user, .liMoney = 50 + user});
    EXPECT_EQ(std::tuple(GDUtil::myPlay()->iMoney, table().MyPlayer()->iMoney, table().LocalPlayer(0)->iMoney),
              std::tuple(57, 57, 58));
}

TEST_F(Table, WhoeverIsLeftAloneStaysReadyOnlyDuringAGame) {
    for (const int state : {A_GAME_STATE::A_GAME_START, A_GAME_STATE::A_ONE_GAME_END}) {
        SeatBoth();
        table().GameState = state;
        Leave(kOther, LeaveState::kLeft);
        // The comparison counts as 1 for A_GAME_START and 0 for A_ONE_GAME_END, the values that
        // IfReady must have.
        EXPECT_EQ(table().MyPlayer<AG_PlayerNode>()->IfReady, state == A_GAME_STATE::A_GAME_START);
    }
}

// Moves the clock by hand, one second and one update at a time, and sorts what the client sends by
// type and second. Messages of type 0xFF01 are due on the first update past 20 seconds, hence 0,
// 21 and 42. Those of type 0xFF05 leave every 6 seconds and stop after 24, though the loop goes on
// to 44.
TEST_F(Table, KeepAlivesAndProbesLeaveOnScheduleAndSilenceIsReportedOnce) {
    Clock::SetUtcSeconds(1'000'000);
    command->HandleInsideMsg(SocketStatus::kLinkSuccess, {});
    sent.clear();
    std::map<int, std::vector<int>> secondsByType;
    for (int second = 0; second < 45; ++second) {
        // The extra 0.1 keeps each update clear of a whole second, where rounding could decide
        // whether an interval is over.
        Clock::SetUtcSeconds(1'000'000.1 + second);
        if (second == 8) {
            Receive(FactoryMessage::NETWORK_TEST_MSG, NetWorkTestDef{.Type = 0});
            // The client answers type 0 with type 2 at once. Taking the answer out of sent keeps
            // it from being counted in the schedule below.
            EXPECT_EQ(XConvert::ToObject<NetWorkTestDef>(std::exchange(sent, {}).at(0).pMsg).Type, 2);
        }
        if (second == 20)
            Receive(FactoryMessage::NETWORK_TEST_MSG, NetWorkTestDef{.Type = 2});
        command->UpdateFiftyMs();
        for (const int type : TakeSent())
            secondsByType[type].push_back(second);
    }
    EXPECT_THAT(secondsByType[0xFF01], ElementsAre(0, 21, 42));
    EXPECT_THAT(secondsByType[0xFF05], ElementsAre(0, 6, 12, 18, 24));
    EXPECT_THAT(command->notes, ElementsAre("testNetDealyTime", "testNetDealyTooLong"));
}

TEST_F(Table, ChatNeedsASeatAndAPropAnotherPlayer) {
    const AG_SendMsg& sender = *AG_SendMsg::GetInstance();
    // None of these four may leave: the first two come before there is an own seat, the next two
    // name local positions where no other player sits.
    sender.SendFaceChatReq(1);
    sender.SendQuickChatReq(1, "");
    SeatBoth();
    sender.SendFaceAniReq(4, 1);
    sender.SendFaceAniReq(4, 2);
    EXPECT_THAT(TakeSent(), IsEmpty());

    // Local position 0 is the opponent, who goes out as server position 1; the sender's own
    // position is 0.
    sender.SendFaceAniReq(4, 0);
    const auto prop = XConvert::ToObject<FaceChatMsgDef>(sent.at(0).pMsg);
    EXPECT_EQ(std::tuple(prop.ChatType, +prop.ChatIndex, +prop.SenderPos, +prop.ReceiverPos, prop.UserID),
              std::tuple(GameChatType::PlayerDetailEmoji, 4, 0, 1, kMe));
}

TEST_F(Table, GameTextIsReadOnceUnlessForced) {
    GlobeData::GetInstance().m_pEnterServerInfo.iGameID = 37;
    AG_GameText::ReadText(false);
    AssetUtil::SetAsset(AssetGroup::kScene, "game_text_37_1", std::make_shared<TextAsset>("one\ntwo"));
    // The first call found no asset, yet it counts as the one reading: this call does not look
    // again, and the text stays empty until a forced read.
    AG_GameText::ReadText(false);
    EXPECT_EQ(AG_GameText::GetText(1), "");

    AG_GameText::ReadText(true);
    std::vector<std::string> texts;
    for (int index = -1; index <= 3; ++index)
        texts.push_back(AG_GameText::GetText(index));
    // Index 0 gives the asset's name, the lines count from 1, and an index outside, here -1 or 3,
    // gives an empty text.
    EXPECT_THAT(texts, ElementsAre("", "game_text_37_1", "one", "two", ""));
    AssetUtil::DestoryAsset();
}

struct TableOnServer : FreshProcess, server::ServerFixture {
    World world;
    FramePacer pacer;

    /// In real time, as the server lives.
    bool RunUntil(const std::function<bool()>& isDone) {
        constexpr int kFrameRate = 60;
        // Gives up after 20 real seconds. The condition is tested before each frame and once more
        // for the result, so it must be free of side effects.
        for (const double end = Clock::RealTime() + 20; !isDone() && Clock::RealTime() < end;) {
            pacer.WaitForFrame(kFrameRate);
            world.Step(1.0 / kFrameRate);
        }
        return isDone();
    }
};

TEST_F(TableOnServer, TheClientAuthenticatesSitsSeesItsOpponentAndGetsReady) {
    const server::Account account = settings.AccountFor("eight-ball-1");
    GlobeData::GetInstance().m_pKinetUserLoginData = {
        .iUserID = account.userId, .szUserToken = account.token, .iGameID = account.gameId};
    const auto command =
        StartTableGame({.m_strIp = server::kLoopback, .m_iPort = static_cast<std::uint32_t>(PortOf(account.roomId))});
    const AG_TableItem& table = *AG_TableItem::Instance();
    // Waits for a note as well as for the seat, because front() below must not be called on an
    // empty list.
    ASSERT_TRUE(RunUntil([&] { return table.MyPlayer() && !command->notes.empty(); }));
    EXPECT_EQ(command->notes.front(), AG_GameDefine::TEST_NET_NOTICE);
    EXPECT_EQ(table.BasePoint, settings.RoomFor(account.roomId).basePoint);

    server::ScriptedClient opponent = Sit("eight-ball-2");
    EXPECT_EQ(opponent.Expect<ClientPlayerInfoDef>(Msg::GAME_PLAYER_INFO_MSG).UserID, account.userId);
    // Nothing in the test asks for this: the client sends its ready request by itself once the
    // opponent has filled the table.
    ASSERT_TRUE(RunUntil([&] { return table.MyPlayer<AG_PlayerNode>()->IfReady == 1; }));
    EXPECT_EQ(table.LocalPlayer(0)->szNickName, "Maya");
    opponent.Send(Msg::GAME_READY_REQ_MSG, MsgHeadDef{});
    EXPECT_TRUE(RunUntil([&] { return table.LocalPlayer<AG_PlayerNode>(0)->IfReady == 1; }));
}

} // namespace
} // namespace billiards
