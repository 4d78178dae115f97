/*
 * Follows the client from the end of one game into the next, or out of the door: playing again,
 * changing tables, money limits, relief and quitting. Account and room limits are set in
 * serverSettings before the game is started, so that the stake settled at its end leads to the
 * case wanted. The tests then compare what the client shows with the requests recorded on the wire
 * and with the server's own account, read through Referee.
 */
#include "eightball/protocol/EB_SendMsg.h"
#include "lobby/kit/SceneConstants.h"
#include "lobby/player/BLD_PlayerNode.h"
#include "match/controller/MatchMediator.h"
#include "tests/eightball/flow/EightBallMatch.h"
#include "tests/foundation/Loopback.h"

namespace billiards::flow_test {
namespace {

using Tables = EightBallMatch;

TEST_F(Tables, PlayingAgainChangesTableAndStartsFromACleanSlate) {
    WinAtOnce();
    // Kept now, because Referee will describe the new table once the next game has begun.
    const int firstTable = Referee()["table"];
    opponent.HangUp();
    Tap(kPlayAgain);
    AwaitShown(kSearching);
    EXPECT_EQ(wire.fromClient.Last<PlayerLeaveTableReqDef>(AG_FactoryMessage::GAME_LEVAVE_TABLE_REQ_MSG).iLeaveState,
              LeaveState::kChangeTable);

    UntilNextTurn([&] { SeatOpponent(); });
    EXPECT_NE(Referee()["table"], firstTable);
    EXPECT_TRUE(IsOwnTurn() && HasBallInHand());
    EXPECT_EQ(Game().InPocketBallNum(), 0);
    EXPECT_FALSE(IsShown(kVictory) || IsShown(kSearching));
    Shoot(1);
    ExpectTableAsRefereed();
}

TEST_F(Tables, AnOpponentWhoStaysIsMetAgainInTheOtherSeat) {
    WinAtOnce();
    // The opponent is ready first, so the tap on play again is the last thing the new game waits
    // for.
    opponent.GetReady();
    UntilNextTurn([&] { Tap(kPlayAgain); });
    EXPECT_EQ(Game().GetTablePlayerNum(), 2);
    EXPECT_TRUE(IsOwnTurn() && HasBallInHand()) << "the opponent broke the last game";
    Shoot(1);
    ExpectTableAsRefereed();
}

TEST_F(Tables, AnUnseatedPlayerAsksForANewSeatOnce) {
    wire.tamper = [](int type, Bytes& message) {
        // Overwrites the first byte behind the message head, which tells the client what became of
        // its seat. The rest of the result stays as the server wrote it.
        if (type == MatchMessage::kGameResult)
            message.at(XConvert::GetObjectSize<MsgHeadDef>()) = AfterGame::kUnseated;
    };
    WinAtOnce();
    Tap(kPlayAgain);
    // Time for a surplus request to show itself. Two are expected in all: one for the first game
    // and one for the new seat.
    RunSeconds(2);
    EXPECT_EQ(wire.fromClient.Count(AG_FactoryMessage::GAME_SITDOWN_REQ_MSG), 2);
    EXPECT_EQ(wire.fromClient.Count(AG_FactoryMessage::GAME_LEVAVE_TABLE_REQ_MSG), 0);
}

TEST_F(Tables, ALossCountsAsAGameButNotAsTheLargestWin) {
    StartAtOwnTurn();
    BLD_PlayerNode::AddGameInfo({.iGameID = 1009, .iAllGameNum = 4, .iWinNum = 2, .szMaxWinMoney = "2000"});
    // The eight falls while the player's other balls are still up, which loses: 4 games become 5,
    // and the 2 wins stay.
    Pot(8);
    const OneUserGameInfoDef& statistics = *BLD_PlayerNode::GetGameInfo(1009);
    EXPECT_EQ(std::pair(statistics.iAllGameNum, statistics.iWinNum), std::pair(5, 2));
    EXPECT_STREQ(statistics.szMaxWinMoney.c_str(), "2000");
}

TEST_F(Tables, ALoserWhoCannotPayTheNextStakeIsToldAndLeaves) {
    // The stake is 10'000, so the loss leaves 2'000, too little for another game but still the sum
    // that the host must be told.
    serverSettings.AccountFor("eight-ball-1").money = 12'000;
    LoseAtOnce();
    Tap(kPlayAgain);
    AwaitText(Tips::lackOfGoldRecharge);
    Await("the hang-up", [&] { return !wire.IsConnected(); });
    EXPECT_EQ(RunUntilQuit().liMoney, 2'000);
}

TEST_F(Tables, AWinnerWhoOutgrowsTheRoomIsToldAndLeaves) {
    // A win lifts the player from 100'000 to 110'000, past this limit.
    serverSettings.RoomFor(103).maxMoney = 105'000;
    WinAtOnce();
    Tap(kPlayAgain);
    AwaitText(Tips::higherGold);
    EXPECT_EQ(RunUntilQuit().iBackEventType, AppBackCocosManager::ET_NOTHING);
}

TEST_F(Tables, ReliefMoneyBuysANewSeat) {
    // The loss leaves 2'000 and the relief adds 10'000, which makes 12'000 again and pays for the
    // next seat.
    serverSettings.AccountFor("eight-ball-1").money = 12'000;
    LoseAtOnce();
    MatchMediator::TryGetAlms();
    AwaitShown("AniGetAward");
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 12'000);
    EXPECT_EQ(GDUtil::myPlay()->iRemainReliefTimes, 2);
    Await("the next game", [&] { return IsShown("MainUI"); });
}

TEST_F(Tables, ARefusedReliefLeadsBackToTheLobby) {
    serverSettings.AccountFor("eight-ball-1").money = 12'000;
    serverSettings.AccountFor("eight-ball-1").reliefsLeft = 0;
    LoseAtOnce();
    MatchMediator::TryGetAlms();
    AwaitText(Tips::lackOfGoldGet);
    ConfirmDialog();
    // The log line is awaited before the scene is checked, as it marks that the lobby has already
    // acted on the confirmation.
    Await("the lobby's shop", [&] { return log.Contains("no shop"); });
    EXPECT_EQ(world.ActiveSceneName(), SceneConstants::LobbyScene);
}

TEST_F(Tables, ALevelUpPaysOutOnTheResultScreen) {
    WinAtOnce();
    wire.Forge(AG_FactoryMessage::GAME_UPDATE_LV_NOTICE, PlayerUpdateLvdDef{.fNowExp = 7, .iAwardMoney = 500});
    AwaitShown("AniGetAward");
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 110'500);
}

TEST_F(Tables, LeavingARunningGameAsksFirstThenQuitsAtOnceAndSaysNothingToTheServer) {
    // The server's clock runs as fast as the client's, so that the turns of the one who left soon run out.
    Server();
    StartAtOwnTurn();
    const auto ask = [&] {
        Tap("Btn_GameSet");
        RunSeconds(kDialogEntranceSeconds);
        Tap("GameSet_Layer/Bg/Btn_Back");
        AwaitText(Tips::backTip);
    };
    ask();
    RunSeconds(kDialogEntranceSeconds);
    Tap("Msg/Root/BtnCancel");
    Pot(1);
    ask();
    // Read while the client is still running, as the server's result is checked by seat after it
    // has quit.
    const int seat = State().MyServerTablePos;
    ConfirmDialog();
    ASSERT_TRUE(HasQuit());
    const KinetBackCocosDataDef record = *Host().QuitRecord();
    EXPECT_EQ(record.iBackEventType, AppBackCocosManager::ET_NOTHING);
    // The game is not settled yet, so the host gets the balance of the login, with no stake taken
    // off.
    EXPECT_EQ(record.liMoney, PlayerLogin().liMoney);
    EXPECT_EQ(wire.fromClient.Count(AG_FactoryMessage::GAME_LEVAVE_TABLE_REQ_MSG), 0);
    EXPECT_TRUE(Referee("result").is_null()) << "the server holds the game";

    // The host ends the client, and the line with it. The opponent lets its own turns go; the absent player's run out
    // on the server's clock, and the third loses.
    wire.Cut();
    // Remembers how many turns were handled, so that the opponent lets each of its own turns go
    // once, however often the loop comes round.
    int turnsSeen = opponent.received.Count(MatchMessage::kTurn);
    WaitUntil([&] {
        opponent.Pump();
        if (const int turns = opponent.received.Count(MatchMessage::kTurn); turns > turnsSeen) {
            turnsSeen = turns;
            if (opponent.received.Last<EB_HitServerDef>(MatchMessage::kTurn).cTableNumExtra == opponent.SeatField())
                opponent.TimeOut();
        }
        return !Referee("result").is_null();
    });
    const nlohmann::json result = Referee("result");
    EXPECT_EQ(result["winner"], 1 - seat);
    EXPECT_EQ(result["lossType"], LossKind::kTimeOuts);
    EXPECT_EQ(result["money"][seat], PlayerLogin().liMoney - Game().BasePoint);
}

TEST_F(Tables, AGameThatTheTestOverlayLeavesIsLostAndPlayingAgainFindsASeat) {
    StartAtOwnTurn();
    EB_SendMsg::GetInstance()->SendLeaveTableReq(LeaveState::kLeft);
    AwaitShown(kPlayAgain);
    EXPECT_TRUE(IsShown(kDefeat));
    const nlohmann::json result = Referee("result");
    EXPECT_EQ(result["winner"], 1 - State().MyServerTablePos);
    EXPECT_EQ(result["lossType"], LossKind::kNone) << "no concession";

    const int seatRequests = wire.fromClient.Count(AG_FactoryMessage::GAME_SITDOWN_REQ_MSG);
    // Leaving gave up the seat, so playing again has to send exactly one more request to sit down
    // than was counted before.
    UntilNextTurn([&] { Tap(kPlayAgain); });
    EXPECT_EQ(wire.fromClient.Count(AG_FactoryMessage::GAME_SITDOWN_REQ_MSG), seatRequests + 1);
    EXPECT_EQ(Game().GetTablePlayerNum(), 2);
    EXPECT_FALSE(IsShown(kDefeat) || ShowsText(Tips::loading));
}

struct PrivateRoom : EightBallMatch {
    PrivateRoom() : EightBallMatch("private") {}
};

TEST_F(PrivateRoom, OnlyTheFriendWithTheCodeIsMet) {
    SeatOpponent("eight-ball-2");
    SeatPlayer();
    // Three seconds in which a wrong pairing could happen; the player must still be alone at the
    // table although somebody else is waiting.
    RunSeconds(3);
    EXPECT_TRUE(IsShown(kSearching));
    EXPECT_EQ(Game().GetTablePlayerNum(), 1);
    KeepPicture("waiting");

    UntilNextTurn([&] { SeatOpponent(); });
    EXPECT_TRUE(ShowsText("Dewi"));
    Shoot(1);
    ExpectTableAsRefereed();
}

} // namespace
} // namespace billiards::flow_test
