/*
 * Tests what follows a frame of snooker: another frame, relief money, the way to the lobby or the
 * host, and the return to a frame that was left. The server's accounts and rooms are set before
 * the game starts; a test then plays to a result or leaves, and compares the client's state with
 * what the server holds. The wiretap between the two counts, swallows or forges messages to reach
 * cases that ordinary play would not produce.
 */
#include "foundation/wire/FactoryMessage.h"
#include "shell/config/ServerProfiles.h"
#include "shell/data/GlobeData.h"
#include "tests/snooker/flow/SnookerMatch.h"

#include <filesystem>

namespace billiards::frame_test {
namespace {

using Back = AppBackCocosManager;

struct AfterFrame : SnookerMatch {
    server::Account& Account() { return serverSettings.AccountFor("snooker-1"); }
    /// The stake leaves the player 2,000, in a room that asks for 10,000.
    void GoBroke() {
        Account().money = 12'000;
        StartGame(Breaker::Opponent);
        Lose();
    }
    // Forges the server's notice and returns only after the animation has come and gone, so that
    // the next tap meets the result screen with the money counted.
    void Award(int money) {
        wire.Forge(AG_FactoryMessage::GAME_UPDATE_LV_NOTICE, PlayerUpdateLvdDef{.iAwardMoney = money});
        AwaitShown("AniGetAward");
        Await("the award's end", [] { return !IsShown("AniGetAward"); });
    }
    void ExpectToBeSentAway(Tips warning) {
        // The order matters: the connection closes while the warning is still open, and the lobby
        // loads only after the confirmation.
        AwaitText(warning, 120);
        Await("the hang-up", [&] { return !wire.IsConnected(); });
        ConfirmDialog();
        ASSERT_TRUE(RunUntilScene(SceneConstants::LobbyScene));
    }
    void TapAndSettle(std::string_view path) {
        Tap(path);
        RunSeconds(0.7);
    }
    int SeatRequests() const { return wire.fromClient.Count(AG_FactoryMessage::GAME_SITDOWN_REQ_MSG); }
    void LeaveByTheMenu() {
        TapAndSettle("Btn_GameSet");
        Tap("GameSet_Layer/Bg/Btn_Back");
        AwaitText(Tips::backTip);
        ConfirmDialog();
    }
};

TEST_F(AfterFrame, TheNextFrameStartsFromACleanSlate) {
    StartAtTheColours();
    Pot(kYellow);
    Win();
    opponent.GetReady();
    // With the score messages swallowed, a score left over from the last frame would still show
    // after the opponent's pot; 0:0 can come only from the client's own reset.
    wire.tamper = Swallow(SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG);
    UntilNextTurn([&] { Tap(kPlayAgain); });
    EXPECT_EQ(Frame().TableRemainMaxScore(), 107);
    EXPECT_TRUE(LiesAt(kYellow, SpotOf(kYellow)));
    OpponentPlays({.firstHit = 1, .potted = {1}});
    EXPECT_EQ(Score(), "0:0") << "though the server has named no score";
    ExpectTableAsRefereed();
}

TEST_F(AfterFrame, ReliefMoneyBuysANewSeat) {
    GoBroke();
    opponent.GetReady();
    Tap(kPlayAgain);
    AwaitShown("AniGetAward");
    RunSeconds(0.8);
    KeepPicture("relief");
    // The relief of 10,000 joins the 2,000 left after the stake, and one of the three reliefs is
    // used up.
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 12'000);
    EXPECT_EQ(GDUtil::myPlay()->iRemainReliefTimes, 2);
    EXPECT_EQ(SeatRequests(), 1) << "not before the award has been shown";
    UntilNextTurn([] {});
    EXPECT_FALSE(IsShown(kPlayAgain));
}

TEST_F(AfterFrame, WithNoReliefLeftThePlayerIsSentToTheLobby) {
    Account().reliefsLeft = 0;
    GoBroke();
    Tap(kPlayAgain);
    ExpectToBeSentAway(Tips::lackOfGoldGet);
    EXPECT_EQ(HandOver().data.value().iBackEventType, Back::ET_NO_MONEY);
}

TEST_F(AfterFrame, SoIsOneWhoseReliefIsRefused) {
    Account().reliefsLeft = 0;
    GoBroke();
    // The client is told that one relief is left while the server has none, so it asks and is
    // refused.
    GDUtil::myPlay()->iRemainReliefTimes = 1;
    Tap(kPlayAgain);
    ExpectToBeSentAway(Tips::lackOfGoldGet);
}

TEST_F(AfterFrame, AndOneWhoseReliefRequestReachesNobody) {
    Account().money = 12'000;
    SeatOpponent();
    LaunchPlayer();
    Await("the configuration", [] { return !ServerProfiles::GetHttpURL().empty(); });
    // Done once the configuration has arrived, which would otherwise overwrite it, and before the
    // relief is requested. The spare address has to go too, or the client could turn to it.
    ServerProfiles::m_pServerInfo.m_strHttpURL = ServerProfiles::m_pServerInfo.m_strHttpURLBak = kDeadAddress;
    AwaitShown("MainUI", 120);
    Lose();
    Tap(kPlayAgain);
    ExpectToBeSentAway(Tips::lackOfGoldGet);
}

TEST_F(AfterFrame, AnAwardThatReachesTheRoomsMinimumNeedsNoRelief) {
    GoBroke();
    // 2,000 and 8,000 make exactly the 10,000 that the room asks for, so the limit itself is
    // enough.
    Award(8'000);
    Tap(kPlayAgain);
    Await("the request for a seat", [&] { return SeatRequests() == 2; });
    EXPECT_EQ(GDUtil::myPlay()->iRemainReliefTimes, 3);
}

TEST_F(AfterFrame, AnAwardThatFallsShortStillDoes) {
    GoBroke();
    // One less makes 9,999, and a relief is taken after all.
    Award(7'999);
    Tap(kPlayAgain);
    Await("the relief", [] { return GDUtil::myPlay()->iRemainReliefTimes == 2; });
}

TEST_F(AfterFrame, AnAwardThatReachesTheRoomsMaximumEndsTheStay) {
    // A balance of 100,000 and the 10,000 won make 110,000; the award of 1,000 then lands exactly
    // on the maximum.
    serverSettings.RoomFor(203).maxMoney = 111'000;
    StartGame(Breaker::Opponent);
    Win();
    Award(1'000);
    Tap(kPlayAgain);
    ExpectToBeSentAway(Tips::higherGold);
}

TEST_F(AfterFrame, AFirstVisitDownloadsItsPackAndLeadsThroughTheLobbyToAnotherRoomAndTheHost) {
    const std::string pack = dataFolder.Path() + "/Pavena_Knt_Res/billiards_game_snooker";
    SeatOpponent();
    LaunchPlayer();
    EXPECT_FALSE(std::filesystem::exists(pack));
    AwaitShown("MainUI", 120);
    EXPECT_TRUE(std::filesystem::exists(pack));
    Lose();
    Tap(kLeaveResult);
    AwaitLobby();
    RunSeconds(1);
    KeepPicture("back-in-the-lobby");
    EXPECT_EQ(TextOf("Player_Info/MoneyInfo/num_jb"), "90K");

    // The second visit downloads nothing.
    ServerProfiles::m_pServerInfo.m_strResourceURL = kDeadAddress;
    TapAndSettle("btn_snooker");
    Tap("room_2/btn_room");
    Await(
        "the next table", [] { return SNK_TableItem::Instance() && IsShown("MainUI"); }, 120);
    EXPECT_EQ(Frame().BasePoint, 2'000);
    Await("the first turn", [] { return Frame().m_iNowShootPlayer >= 0; });
    // The opponent broke off the last frame. The wiretap sees only the first table's connection, so this waits for
    // the score.
    Await("the own break-off", IsOwnTurn);
    LineUpPot(1);
    PullAndRelease(kPotPower);
    Await("the point", [] { return Score() == "1:0"; });
    Await("the own turn", IsOwnTurn);
    ExpectTableAsRefereed();

    LeaveByTheMenu();
    AwaitLobby();
    RunSeconds(1);
    TapAndSettle("BtnMenu");
    Tap("btn_exit");
    ConfirmDialog();
    const KinetBackCocosDataDef record = RunUntilQuit();
    EXPECT_EQ(record.iBackEventType, Back::ET_NOTHING);
    // The stake of the second frame, 2,000, is not deducted, because a frame that the player
    // leaves is held and not yet lost.
    EXPECT_EQ(record.liMoney, 90'000);
}

TEST_F(AfterFrame, ALeftFrameIsHeldForTheReturnAndLostByGoingToTheOtherGame) {
    StartAtOwnTurn();
    // Noted before leaving, to show that room_2, which has a stake of its own, leads back to this
    // frame.
    const int stake = Frame().BasePoint;
    const int user = PlayerLogin().iUserID;
    LeaveByTheMenu();
    AwaitLobby();
    EXPECT_EQ(wire.fromClient.Count(AG_FactoryMessage::GAME_LEVAVE_TABLE_REQ_MSG), 0);
    EXPECT_TRUE(Referee("result").is_null()) << "the server holds the frame";
    EXPECT_EQ(TextOf("Player_Info/MoneyInfo/num_jb"), "100K");

    // Any snooker room leads back to the frame, in its own room.
    TapAndSettle("btn_snooker");
    Tap("room_2/btn_room");
    Await(
        "the frame again", [] { return SNK_TableItem::Instance() && IsShown("MainUI") && IsOwnTurn(); }, 120);
    EXPECT_EQ(Frame().BasePoint, stake);
    ExpectTableAsRefereed();

    LeaveByTheMenu();
    AwaitLobby();
    TapAndSettle("btn_8ball");
    Tap("room_2/btn_room");
    ASSERT_TRUE(RunUntilScene(SceneConstants::EightBallScene));
    AwaitShown(kSearching, 120);
    EXPECT_FALSE(ShowsText(Tips::accountInOtherGames));
    const nlohmann::json result = Referee("result");
    ASSERT_FALSE(result.is_null()) << "the frame was settled";
    // The result lists the users by seat, so the player's seat is looked up first; 1 minus it is
    // the opponent's.
    const int seat = result["users"][0] == user ? 0 : 1;
    EXPECT_EQ(result["winner"], 1 - seat);
    EXPECT_EQ(result["lossType"], LossKind::kNone) << "no concession";
    EXPECT_EQ(result["money"][seat], 100'000 - stake);
    Await("the settled balance", [&] { return GDUtil::myPlay()->iMoney == 100'000 - stake; });
}

TEST_F(AfterFrame, AnAccountHeldByAnotherKindOfGameGoesStraightToTheHost) {
    wire.tamper = [](int type, Bytes& message) {
        const AuthenResDef held{.ErrorCode = AuthenResDef::kInOtherGame, .GameID = 75, .ServerID = 7};
        // The authentication reply becomes a refusal that names game 75 on server 7, and every
        // other message passed to this hook is emptied, so that reply alone can steer the client.
        message = type == FactoryMessage::AUTHEN_RES_MSG ? server::Compose(type, held) : Bytes();
    };
    LaunchPlayer();
    AwaitShown("Msg/Root/BtnConfirm", 120);
    ConfirmDialog();
    const KinetBackCocosDataDef record = RunUntilQuit(1);
    EXPECT_EQ(record.iBackEventType, Back::ET_BLOCK_GAME);
    EXPECT_EQ(record.iBlockGameID, 75);
    EXPECT_EQ(record.iBlockServerID, 7);
}

} // namespace
} // namespace billiards::frame_test
