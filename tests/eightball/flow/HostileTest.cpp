/*
 * Plays matches against a scripted opponent while a wiretap between server and client adds
 * messages or rewrites passing ones. Forge puts a message of the test's own on the line; the
 * tamper hook gets the type and bytes of a real one and may change them in place. Nonsense that
 * can be passed over must leave aim, balls, seats and turn alone, and most of those tests play on
 * afterwards to show that the game still runs. Worse damage must end in a logged exception, which
 * those tests announce through expectsExceptions.
 */
#include "lobby/kit/SceneConstants.h"
#include "tests/eightball/flow/EightBallMatch.h"

namespace billiards::flow_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kEndless = std::numeric_limits<float>::infinity();

// The wiretap forges what the stand-in server would never let through.
struct Hostile : EightBallMatch {
    /// Runs until the client has read all that was forged before: a level notice forged after it has been taken in.
    /// The notice waits in the same queue as the relays, behind them, so it is read only when they have been; a chat
    /// remark would not do, as remarks are never held back and are read before anything else.
    void AwaitAllRead() {
        // One more than the present experience, so the condition below cannot hold before the
        // notice is read. The same float is sent and compared, so exact equality is enough.
        const float marker = GDUtil::myPlay()->NowExp + 1;
        wire.Forge(AG_FactoryMessage::GAME_UPDATE_LV_NOTICE, PlayerUpdateLvdDef{.fNowExp = marker});
        Await("the notice forged last", [&] { return GDUtil::myPlay()->NowExp == marker; });
    }
};

TEST_F(Hostile, UnsoundRelaysMoveNothingAndHoldNothing) {
    StartGame(Breaker::Opponent);
    const Vector3 aim = AimDirection();
    const std::int8_t seat = opponent.SeatField();
    // Each pair upsets arithmetic in its own way: a NaN, an infinity, and two finite numbers whose
    // length is not finite, as 3e38 squared is 9e76 and a float ends near 3.4e38.
    for (const FloatPair pair : {FloatPair{kNaN, 0}, {1, kEndless}, {3e38f, 3e38f}}) {
        wire.Forge(MatchMessage::kMoveStick, MoveStickInfoDef{.cTableNumExtra = seat, .f2StickDir = pair});
        wire.Forge(MatchMessage::kMoveWhiteBall,
                   MoveWhiteBallInfoDef{.cTableNumExtra = seat, .cMoveState = 2, .f2WhiteBallPos = pair});
        wire.Forge(MatchMessage::kHitRequest, HitReqDef{.cTableNumExtra = seat, .f2StickDir = pair});
        // The direction is sound here, so the spin alone is left to be refused; the forgery after
        // the loop does the same for the power.
        wire.Forge(MatchMessage::kHitRequest,
                   HitReqDef{.cTableNumExtra = seat, .f2StickDir = {0, 1}, .f2BallSideInfo = pair});
    }
    wire.Forge(MatchMessage::kHitRequest,
               HitReqDef{.cTableNumExtra = seat, .f2StickDir = {0, 1}, .fPowerPercent = kNaN});
    // Now the values are sound and the sender is wrong, from zero to both ends of the signed byte.
    for (const std::int8_t other : {0, 2, 3, -128, 127}) {
        wire.Forge(MatchMessage::kMoveStick, MoveStickInfoDef{.cTableNumExtra = other, .f2StickDir = {0, 1}});
        wire.Forge(MatchMessage::kMoveWhiteBall, MoveWhiteBallInfoDef{.cTableNumExtra = other, .cMoveState = 2});
    }
    AwaitAllRead();
    EXPECT_EQ(AimDirection(), aim);
    EXPECT_TRUE(LiesAt(kCueBallId, kPoolTable.rackedCueBall));

    UntilNextTurn([&] {
        // Empties the relayed hit request and leaves other messages at their size. The report that
        // follows must still be replayed and bring the next turn.
        wire.tamper = [](int type, Bytes& message) {
            message.resize(type == MatchMessage::kHitRequest ? 0 : message.size());
        };
        opponent.RequestShot();
        opponent.Report({.firstHit = 1, .moved = {{1, {0, 0.3f}}}}, Table());
    });
    ExpectTableAsRefereed();
}

TEST_F(Hostile, RelaysInThePlayersOwnTurnAreIgnored) {
    StartAtOwnTurn();
    const Vector3 aim = AimDirection();
    for (const std::int8_t seat : {1, 2}) {
        wire.Forge(MatchMessage::kMoveStick, MoveStickInfoDef{.cTableNumExtra = seat, .f2StickDir = {0, 1}});
        wire.Forge(MatchMessage::kMoveWhiteBall, MoveWhiteBallInfoDef{.cTableNumExtra = seat, .cMoveState = 2});
        wire.Forge(MatchMessage::kHitRequest, HitReqDef{.cTableNumExtra = seat, .f2StickDir = {0, 1}});
    }
    AwaitAllRead();
    EXPECT_EQ(AimDirection(), aim);
    ExpectTableAsRefereed();
    Pot(1);
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Hostile, SeatsAndIndicesOutOfRangeChangeNothing) {
    StartAtOwnTurn();
    using Msg = AG_FactoryMessage;
    // Both ends of a signed byte, and -1 and 9, which lie outside the two seats on either side.
    for (const std::int8_t wild : {-128, -1, 9, 127}) {
        for (const std::int8_t type : {0, 1, 2, 3, 4}) {
            const auto chatType = static_cast<GameChatType>(type);
            wire.Forge(Msg::GAME_FACE_CHAT_MSG, FaceChatMsgDef{.SenderPos = wild, .ChatType = chatType});
            wire.Forge(Msg::GAME_FACE_CHAT_MSG,
                       FaceChatMsgDef{.ChatType = chatType, .ChatIndex = wild, .ReceiverPos = 1});
            wire.Forge(Msg::GAME_FACE_CHAT_MSG, FaceChatMsgDef{.ChatType = chatType, .ReceiverPos = wild});
        }
        wire.Forge(Msg::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{.cTableNumExtra = wild});
        wire.Forge(Msg::GAME_PLAYER_INFO_MSG, ClientPlayerInfoDef{.cServerTablePos = wild});
        for (const int state : {-1, 0, 1, 3, 99})
            wire.Forge(Msg::GAME_LEVAVE_TABLE_MSG,
                       PlayerLeaveTableNoticeDef{.iLeaveState = state, .cTableNumExtra = wild});
    }
    AwaitAllRead();
    EXPECT_EQ(Game().GetTablePlayerNum(), 2);
    Pot(1);
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Hostile, ATurnOrAShotBeforeAnyGameIsIgnored) {
    SeatPlayer();
    wire.Forge(MatchMessage::kTurn, EB_HitServerDef{.cTableNumExtra = 1, .cWhiteBallState = 1, .cResetBalls = 1});
    wire.Forge(MatchMessage::kMoveStick, MoveStickInfoDef{.cTableNumExtra = 2, .f2StickDir = {0, 1}});
    wire.Forge(MatchMessage::kMoveWhiteBall, MoveWhiteBallInfoDef{.cTableNumExtra = 2, .cMoveState = 2});
    wire.Forge(MatchMessage::kHitResult, EB_HitResultInfoDef{{.cTableNumExtra = 2}});
    RunSeconds(1);
    EXPECT_TRUE(IsShown(kSearching));
    // A real game must start as usual now; a forged turn kept back from before would show up here.
    UntilNextTurn([&] { SeatOpponent(); });
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Hostile, ARackThatRepeatsABallIsLaidOutInOrder) {
    // Set before the game starts, because the rack travels in the start message. Ball 3 comes
    // twice, 99 and -5 name no ball, and the entries left out are zero.
    wire.tamper = [](int type, Bytes& message) {
        if (type == MatchMessage::kGameStart)
            message = server::Compose(type, EB_GameStartServerDef{.cBallIndex = {3, 3, 99, -5}});
    };
    StartGame(Breaker::Player);
    const PhysicsTable inOrder(TableKind::Pool);
    for (const BallListener& ball : inOrder.ObjectBalls())
        EXPECT_TRUE(LiesAt(ball.ID(), {ball.Position().x, ball.Position().z}));
    Shoot(1);
    ExpectTableAsRefereed();
}

TEST_F(Hostile, AReportWhosePotsAndPosesDisagreeStillEnds) {
    StartGame(Breaker::Opponent);
    // The referee refuses such a report, so it is spoilt on its way from the referee to the client.
    wire.tamper = [](int type, Bytes& message) {
        if (type != MatchMessage::kHitResult)
            return;
        ShotReport report = ShotReport::Read(message, kPoolTable);
        // Claims that ball 3 alone fell, bit 3 being the value 8, although the shot potted ball 2;
        // ball 4 loses its keyframes altogether.
        report.head.uiIntoPocketInfo = 1U << 3;
        report.payload.balls[4].records.clear();
        message = ShotReport::Write(EB_HitResultInfoDef{report.head}, report.payload);
        LogicDataPack().Pack(message, MatchMessage::kHitResult);
    };
    OpponentPlays({.firstHit = 1, .potted = {2}});
    wire.tamper = nullptr;
    // The referee saw the sound report, in which the pot of ball 2 keeps the opponent at the
    // table, so it takes a second shot without a pot to pass the turn.
    OpponentPlays({.firstHit = 1});
    EXPECT_TRUE(IsOwnTurn());
}

TEST_F(Hostile, TheErrorReportSaysHowFarTheTurnHadCome) {
    expectsExceptions = true;
    StartAtOwnTurn();
    wire.Forge(MatchMessage::kTurn, MsgHeadDef{});
    Await("the error", [&] { return log.Count(LogType::Exception) > 0; });
    RunFrames();
    EXPECT_EQ(GDUtil::MyPlay<MatchPlayerNode>()->m_dataBackLobby->strExInfo, "[1009][0][True]-[1]");
}

// One row of the suite below. The name becomes the end of the test's name, so it must be unique
// and hold nothing but letters, digits and underscores.
struct Spoiler {
    const char* name;
    /// Makes a fatal message of a sound report.
    void (*spoil)(Bytes& report);
};

// Overwrites one field of the head at the front of a report; length and payload stay as they were.
// Field and value are template arguments, so each instance is a plain function that fits Spoiler's
// pointer.
template <auto Field, int Value>
void SetHeadField(Bytes& report) {
    auto head = XConvert::ToObject<HitResultInfoDef>(report);
    head.*Field = Value;
    std::ranges::copy(XConvert::ToByte(head), report.begin());
}

struct FatalMessage : EightBallMatch, testing::WithParamInterface<Spoiler> {};

TEST_P(FatalMessage, EndsTheMatchWithAnErrorBeforeABallHasMoved) {
    expectsExceptions = true;
    StartGame(Breaker::Opponent);
    const Vector3 racked = PositionOf(1);
    Bytes message = opponent.ReportOf({.firstHit = 1, .moved = {{1, {0, 0.3f}}}}, Table());
    GetParam().spoil(message);
    wire.Forge(message);
    Await("the error", [&] { return log.Count(LogType::Exception) > 0; });
    // The error has been logged and the ball still lies in the rack, so the message was refused
    // before any replay began.
    EXPECT_EQ(PositionOf(1), racked);

    AwaitText("[Err G1]", 60);
    EXPECT_EQ(world.ActiveSceneName(), SceneConstants::LobbyScene);
    Await("the error report", [&] { return !Referee("error-report").is_null(); });
}

// The first two damage the payload near its end, by losing 9 bytes or by inverting the byte 20
// from the end. The next two keep the payload and name ball 16, one past the highest ball 15, or
// seat 9. The last two discard the report and put another message in its place.
INSTANTIATE_TEST_SUITE_P(
    Hostile, FatalMessage,
    testing::Values(Spoiler{"CutShort", [](Bytes& report) { report.resize(report.size() - 9); }},
                    Spoiler{"BrokenStream", [](Bytes& report) { report.at(report.size() - 20) ^= 0xFF; }},
                    Spoiler{"NoSuchBall", SetHeadField<&HitResultInfoDef::cFirstHitIndex, 16>},
                    Spoiler{"NoSuchSeat", SetHeadField<&HitResultInfoDef::cTableNumExtra, 9>},
                    Spoiler{"TurnOfNobody",
                            [](Bytes& turn) { turn = server::Compose(MatchMessage::kTurn, EB_HitServerDef{}); }},
                    Spoiler{"ReLoginWithoutARack",
                            [](Bytes& login) {
                                login = server::Compose(AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG,
                                                        EB_GameAgainLoginExtraDef{.cNowShootPlayer = 1});
                            }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace billiards::flow_test
