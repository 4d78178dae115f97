/*
 * Plays snooker frames in a running client against a scripted opponent and checks scores, spotted
 * colours, glowing balls and endings. An opening such as StartGame or StartAtOwnTurn settles whose
 * turn it is; after that Pot and Hit shoot for the player and OpponentPlays for the other side, so
 * the calls have to follow the order of turns. Tests that need an unusual situation forge or alter
 * messages through wire. Cutting the connection inside UntilNextTurn forces a re-entry, after
 * which the table is checked again.
 */
#include "lobby/table/AG_GameText.h"
#include "tests/snooker/flow/SnookerMatch.h"

namespace billiards::frame_test {
namespace {

using Frames = SnookerMatch;

TEST_F(Frames, RedAndColourAlternateAndTheColourComesBack) {
    StartAtOwnTurn();
    EXPECT_EQ(GlowingBalls(), kAllReds);
    EXPECT_TRUE(ShowsGameText(4) && !HasBallInHand());

    Pot(3);
    EXPECT_EQ(Score(), "1:0");
    EXPECT_THAT(GlowingBalls(), ElementsAre(kYellow, kGreen, kBrown, kBlue, kPink, kBlack));
    EXPECT_TRUE(IsOwnTurn() && ShowsGameText(3));

    Pot(kBlack);
    KeepPicture("break-of-eight");
    EXPECT_EQ(Score(), "8:0");
    EXPECT_EQ(Frame().iTurnTotalScore, 8);
    EXPECT_TRUE(LiesAt(kBlack, SpotOf(kBlack)));
    EXPECT_THAT(GlowingBalls(), ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10));
    // Nine reds are left, each worth 1 plus a black of 7, and the six colours add 2+3+4+5+6+7 =
    // 27, which makes 72 + 27 = 99.
    EXPECT_EQ(Frame().TableRemainMaxScore(), 9 * 8 + 27);
    ExpectTableAsRefereed();

    Hit(1);
    EXPECT_TRUE(!IsOwnTurn() && GlowingBalls().empty() && ShowsGameText(6));
    ExpectTableAsRefereed();
}

TEST_F(Frames, TheColourAfterTheLastRedComesBackAndThenAllGoDownInOrder) {
    StartGame(Breaker::Opponent);
    OpponentPlays({.firstHit = 1, .potted = {1, 2, 3, 4, 5, 6, 7, 8, 9}});
    OpponentPlays({.firstHit = kBlue, .moved = {{0, kOpenCloth}}});
    Pot(10);
    // The last red still earns a free choice of colour, and that colour comes back. Colours stay
    // down only from the next pot on, so the loop begins with the yellow again.
    Pot(kYellow);
    EXPECT_TRUE(LiesAt(kYellow, SpotOf(kYellow)));
    for (const int colour : {kYellow, kGreen, kBrown, kBlue, kPink}) {
        ASSERT_THAT(GlowingBalls(), ElementsAre(colour));
        Pot(colour);
        ExpectTableAsRefereed();
    }
    // The red gives 1, the free yellow 2 and the five colours 2+3+4+5+6 = 20, 23 in all. The black
    // makes it 30, and as it is all one break, score and highest break end up equal.
    EXPECT_EQ(Score(), "23:9");
    KeepPicture("last-black");
    Pot(kBlack);
    AwaitShown(kPlayAgain);
    KeepPicture("frame-won");
    EXPECT_TRUE(IsShown(kVictory));
    const auto player = Frame().MyPlayer<SNK_PlayerNode>();
    EXPECT_EQ(player->m_iGameScore, 30);
    EXPECT_EQ(player->m_iHighestComboScore, 30);
    EXPECT_EQ(player->iMoney, 110'000);
}

TEST_F(Frames, AFoulCostsFourToSevenAndEveryColourThatDroppedComesBack) {
    const struct {
        StagedShot shot;
        // The value of the highest ball at fault, but at least 4: hitting the yellow, worth 2,
        // costs 4, while potting green and black together costs 7.
        int penalty;
    } fouls[] = {
        {{}, 4},
        {{.firstHit = kYellow}, 4},
        {{.firstHit = kBlue}, 5},
        {{.firstHit = 1, .potted = {kPink, 2}}, 6},
        {{.firstHit = 1, .potted = {kGreen, kBlack}}, 7},
    };
    StartGame(Breaker::Opponent);
    int points = 0;
    for (const auto& [shot, penalty] : fouls) {
        OpponentPlays(shot);
        points += penalty;
        EXPECT_EQ(Score(), fmt::format("{}:0", points));
        EXPECT_TRUE(ShowsGameText(5) && !HasBallInHand());
        // Red 2 drops in one of the fouls and stays down, so only colours are looked for on their
        // spots. It is also why nine reds, not ten, count in the maximum at the end.
        for (const int id : shot.potted)
            EXPECT_TRUE(!IsColourId(id) || LiesAt(id, SpotOf(id))) << id;
        ExpectTableAsRefereed();
        // A legal miss hands the turn back for the next foul. Red 1 can serve each time because no
        // case pots it.
        Hit(1);
    }
    OpponentPlays({.firstHit = 1});
    // With a red on, potting the pink is the player's own foul and gives the opponent 6. The 26 is
    // the sum of the penalties, 4+4+5+6+7.
    Pot(kPink);
    EXPECT_EQ(Score(), "26:6");
    EXPECT_EQ(Frame().TableRemainMaxScore(), 9 * 8 + 27);
    ExpectTableAsRefereed();
}

TEST_F(Frames, TheColourThatIsOnComesBackAfterAnyFoul) {
    StartAtTheColours();
    for (const StagedShot& foul : {StagedShot{.firstHit = kGreen, .potted = {kYellow}},
                                   {.firstHit = kYellow, .potted = {kYellow, kBlue}},
                                   {.firstHit = kYellow, .potted = {kYellow, 0}}}) {
        // Missing the yellow legally passes the turn with the yellow still on, so each foul is
        // committed by an opponent who should have played it.
        Hit(kYellow);
        OpponentPlays(foul);
        EXPECT_TRUE(LiesAt(kYellow, SpotOf(kYellow)));
        EXPECT_THAT(GlowingBalls(), ElementsAre(kYellow));
        EXPECT_EQ(Frame().TableRemainMaxScore(), 27);
        ExpectTableAsRefereed();
    }
    Pot(kYellow);
    EXPECT_EQ(Frame().TableRemainMaxScore(), 25) << "a foul is not held against the next shot";
    ExpectTableAsRefereed();
}

TEST_F(Frames, AColourWhoseSpotIsTakenGoesToAHigherOneOrBehindItsOwn) {
    StartGame(Breaker::Opponent);
    // Red 2 comes to rest on the blue's spot, so the blue cannot go home when it is potted next.
    OpponentPlays({.firstHit = 1, .potted = {1}, .moved = {{2, SpotOf(kBlue)}, {kBlue, {0.3f, 0.4f}}}});
    // The black moves away in the same shot, which frees the highest spot for the blue.
    OpponentPlays({.firstHit = kBlue, .potted = {kBlue}, .moved = {{kBlack, {1.5f, 0.4f}}}});
    EXPECT_TRUE(LiesAt(kBlue, SpotOf(kBlack)));

    OpponentPlays({.firstHit = 3, .potted = {3}});
    // No spot is free now: the blue is on the black's, red 2 on the blue's, and the other four
    // colours have not left theirs. The black therefore lands beside its own spot, at the same z
    // and a smaller x.
    OpponentPlays({.firstHit = kBlack, .potted = {kBlack}});
    const Vector3 black = PositionOf(kBlack);
    EXPECT_LT(black.x, SpotOf(kBlack).x);
    EXPECT_NEAR(black.z, SpotOf(kBlack).z, 0.001f);
    // Touching balls have their centres two radii apart, so 1.99 allows for rounding and still
    // catches an overlap.
    for (const BallListener& ball : Table().Balls())
        EXPECT_TRUE(ball.ID() == kBlack || Distance(ball.Position(), black) > 1.99f * kSnookerTable.ballRadius);

    UntilNextTurn([&] { wire.Cut(); });
    EXPECT_TRUE(LiesAt(kBlack, {black.x, black.z})) << "after a re-entry too";
    ExpectTableAsRefereed();
}

TEST_F(Frames, AColourThatLeavesTheTableByNoPocketComesBackToo) {
    StartGame(Breaker::Opponent);
    // Makes each hit result claim that no ball entered a pocket, although the blue and red 4 did
    // leave the table. The header lies at the front of the message, so it can be overwritten in
    // place and whatever follows it is kept.
    wire.tamper = [](int type, Bytes& message) {
        if (type != MatchMessage::kHitResult)
            return;
        auto head = XConvert::ToObject<HitResultInfoDef>(message);
        head.uiIntoPocketInfo = 0;
        std::ranges::copy(XConvert::ToByte(head), message.begin());
    };
    OpponentPlays({.firstHit = 1, .potted = {kBlue, 4}});
    EXPECT_TRUE(LiesAt(kBlue, SpotOf(kBlue)));
    ExpectTableAsRefereed();
}

TEST_F(Frames, AfterAnInOffTheCueBallIsInHandAndStaysInTheD) {
    StartGame(Breaker::Opponent);
    OpponentPlays({.firstHit = 1, .potted = {0}});
    EXPECT_TRUE(HasBallInHand() && ShowsGameText(8));
    EXPECT_TRUE(LiesAt(kCueBallId, kSnookerTable.startSpot));

    DragCueBallTo({-1.17f, -0.1f});
    EXPECT_TRUE(LiesAt(kCueBallId, {-1.17f, -0.1f}, 0.01f));
    KeepPicture("in-hand");
    // The first point lies past the break line, the second behind it but too far from the brown's
    // spot. Each breaks one of the two limits, and the ball has to end up within both.
    for (const TablePoint outside : {TablePoint{-0.4f, -0.1f}, {-1.6f, 0.4f}}) {
        DragCueBallTo(outside);
        const Vector3 ball = PositionOf(kCueBallId);
        EXPECT_LE(ball.x, kSnookerTable.breakLineX + 0.001f);
        EXPECT_LE(std::hypot(ball.x - SpotOf(kBrown).x, ball.z - SpotOf(kBrown).z), kSnookerDRadius + 0.001f);
    }
    AimAtBall(1);
    Shoot(0.6f);
    EXPECT_FALSE(HasBallInHand());
    ExpectTableAsRefereed();
}

TEST_F(Frames, ACueBallInHandAnywhereMayLeaveTheD) {
    StartAtOwnTurn();
    UntilNextTurn([&] {
        // The forged turn lifts the limit, so a point refused after an in-off is accepted here.
        wire.Forge(MatchMessage::kTurn,
                   SNK_HitServerDef{.cTableNumExtra = static_cast<std::int8_t>(State().MyServerTablePos),
                                    .cWhiteBallState = WhiteBallState::kAnywhere});
    });
    EXPECT_TRUE(HasBallInHand() && ShowsGameText(5));
    DragCueBallTo({-0.4f, -0.1f});
    EXPECT_TRUE(LiesAt(kCueBallId, {-0.4f, -0.1f}, 0.01f));
}

TEST_F(Frames, ATimeOutCostsFourAndTheColourAndTheThirdLosesTheFrame) {
    StartAtOwnTurn();
    Pot(1);
    // Doing nothing lets the player's clock run out. The player was on a colour after the red, and
    // that chance is lost along with the 4 points.
    UntilNextTurn([] {});
    EXPECT_EQ(Score(), "1:4");
    EXPECT_TRUE(ShowsText("(1/3)"));
    EXPECT_EQ(Frame().iPlayerNextBallIndex, SNK_TableItem::kTargetRed);

    // The opponent's time-out pays the player 4 and does not count towards the player's three. The
    // idle waits after it are the second and third, with a legal miss between them to bring the
    // turn back.
    OpponentTimesOut();
    EXPECT_EQ(Score(), "5:4");
    UntilNextTurn([] {});
    OpponentPlays({.firstHit = 2});
    UntilNextTurn([] {});
    AwaitText(AG_GameText::GetText(14));
    AwaitShown(kPlayAgain);
    EXPECT_FALSE(IsShown(kVictory));
}

TEST_F(Frames, EachClientTellsTheServerWhoseClockRanOutAndHowManyShotsThereHaveBeen) {
    // Reads the newest record of a type as sender, owner of the clock and number of shots. The
    // unary plus widens the fields to int so that they compare with plain numbers.
    const auto clock = [&](int type) {
        const auto record = wire.fromClient.Last<SNK_HitTimeOutDef>(type);
        return std::tuple(+record.cTableNumExtra, +record.cNowPlayerTableNumExtra, +record.ucNowTotalShootCount);
    };
    StartAtOwnTurn();
    Pot(1);
    const int own = State().MyServerTablePos;
    UntilNextTurn([] {});
    // The opponent's break-off and the potted red are the two shots. A time-out adds none, so the
    // count is the same when the opponent's clock starts.
    EXPECT_EQ(clock(SNK_FactoryMessage::SNK_HIT_TIME_OUT_MSG), std::tuple(own, own, 2));
    EXPECT_EQ(clock(SNK_FactoryMessage::EB_HIT_TIME_BEGIN_MSG), std::tuple(own, opponent.Seat(), 2));

    Await("the watcher's time-out",
          [&] { return wire.fromClient.Count(SNK_FactoryMessage::SNK_HIT_TIME_OUT_MSG) == 2; });
    EXPECT_EQ(clock(SNK_FactoryMessage::SNK_HIT_TIME_OUT_MSG), std::tuple(own, opponent.Seat(), 2));
}

TEST_F(Frames, ConcedingIsOfferedOnlyOnceTheTableCannotCloseTheGap) {
    StartGame(Breaker::Opponent);
    OpponentPlays({.firstHit = 1, .potted = kAllReds});
    OpponentPlays({.firstHit = kBlack, .potted = {kBlack}});
    OpponentPlays({.firstHit = kYellow, .potted = {kYellow}});
    OpponentPlays({.firstHit = kGreen, .moved = {{0, kOpenCloth}}});
    EXPECT_EQ(Score(), "0:19");
    // Potting the brown with the green on is a foul worth 4. The gap of 23 can still be closed
    // with the 3+4+5+6+7 = 25 on the table.
    Pot(kBrown);
    EXPECT_EQ(Score(), "0:23");
    EXPECT_FALSE(IsShown("Btn_Surrender")) << "25 are left, with the brown back on its spot";

    // The green adds 3 to the lead and leaves the table, so a gap of 26 now faces only 4+5+6+7 =
    // 22.
    OpponentPlays({.firstHit = kGreen, .potted = {kGreen}});
    RunSeconds(1);
    KeepPicture("may-concede");
    Tap("Btn_Surrender");
    AwaitText(AG_GameText::GetText(24));
    AwaitShown(kPlayAgain);
    KeepPicture("conceded");
    EXPECT_FALSE(IsShown(kVictory));
    EXPECT_EQ(GDUtil::myPlay()->iMoney, 90'000);
}

// Each test levels the scores on the last black, one by a pot and one by a foul, and both must
// arrive at the same restart, which ExpectTheDecider checks.
struct LastBlack : SnookerMatch {
    /// The opponent is on it, seven behind.
    void SetUp() override {
        // The opening leaves 4:10. Hitting the blue with the yellow on gives the player 5, the
        // four colours add 2+3+4+5 = 14, and the opponent's pink turns 23:10 into 23:16.
        StartAtTheColours();
        Hit(kYellow);
        OpponentPlays({.firstHit = kBlue});
        for (const int colour : {kYellow, kGreen, kBrown, kBlue})
            Pot(colour);
        Hit(kPink);
        OpponentPlays({.firstHit = kPink, .potted = {kPink}});
        ASSERT_EQ(Score(), "23:16");
    }
    void ExpectTheDecider() {
        EXPECT_EQ(Score(), "23:23");
        EXPECT_TRUE(LiesAt(kBlack, SpotOf(kBlack)));
        EXPECT_TRUE(LiesAt(kCueBallId, kSnookerTable.startSpot));
        ExpectTableAsRefereed();
    }
};

TEST_F(LastBlack, APotThatLevelsTheScoresSpotsItAgainWithTheCueBallInHand) {
    OpponentPlays({.firstHit = kBlack, .potted = {kBlack}});
    KeepPicture("tie");
    EXPECT_TRUE(HasBallInHand() && ShowsGameText(15));
    ExpectTheDecider();
    UntilNextTurn([&] { wire.Cut(); });
    EXPECT_TRUE(HasBallInHand());
    ExpectTheDecider();

    Pot(kBlack);
    AwaitShown(kVictory);
}

TEST_F(LastBlack, SoDoesAFoulThatLeavesItOnTheTableAndTheNextFoulLoses) {
    OpponentPlays({.firstHit = kBlack, .moved = {{0, kOpenCloth}, {kBlack, {1.5f, -0.9f}}}});
    // The turn alone must be enough.
    wire.tamper = Swallow(SNK_FactoryMessage::SNK_GAME_DRAW_SERVER_MSG);
    // This soft shot is a foul worth the black's 7, which lifts the opponent from 16 to 23. The
    // black was lying off its spot, so finding it there shows that it is put back without having
    // been potted.
    Shoot(0.05f);
    EXPECT_FALSE(IsOwnTurn());
    ExpectTheDecider();

    OpponentPlays({});
    AwaitText(AG_GameText::GetText(17));
    AwaitShown(kVictory);
}

TEST_F(Frames, AReEntryRestoresScoresTargetAndAFlaggedColour) {
    StartAtOwnTurn();
    Pot(1);
    Pot(kPink);
    UntilNextTurn([&] { wire.Cut(); });
    KeepPicture("re-entry");
    EXPECT_EQ(Score(), "7:0");
    EXPECT_TRUE(IsOwnTurn() && LiesAt(kPink, SpotOf(kPink)));
    EXPECT_THAT(GlowingBalls(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
    ExpectTableAsRefereed();
    Pot(2);
    EXPECT_EQ(Score(), "8:0");
    ExpectTableAsRefereed();
}

TEST_F(Frames, AReEntrySpotsTheColourThatIsOnAndLeavesAPlacedCueBallOnlyForTheWatcher) {
    constexpr TablePoint kPlace{-1.17f, -0.1f};
    StartAtTheColours();
    Pot(kYellow);
    Hit(kGreen);
    OpponentPlays({.firstHit = kGreen, .potted = {kGreen, 0}});
    DragCueBallTo(kPlace);
    // The cut has to wait until the opponent has the placement. Otherwise the cue ball's return to
    // the start spot would say nothing about a placement already made.
    Await("the placement", [&] { return opponent.received.Count(MatchMessage::kMoveWhiteBall) == 1; });
    UntilNextTurn([&] { wire.Cut(); });
    EXPECT_TRUE(HasBallInHand() && LiesAt(kCueBallId, kSnookerTable.startSpot)) << "the shooter places it again";
    EXPECT_TRUE(LiesAt(kGreen, SpotOf(kGreen)));
    EXPECT_EQ(Frame().TableRemainMaxScore(), 25);

    UntilNextTurn([] {});
    EXPECT_TRUE(LiesAt(kCueBallId, kSnookerTable.startSpot)) << "the flag lasts for one turn";
    // The roles are now swapped: the opponent places the ball and the player watches, so this time
    // the placement must survive the re-entry.
    opponent.PlaceCueBall(kPlace);
    Await("the placement", [&] { return bool(LiesAt(kCueBallId, kPlace)); });
    UntilNextTurn([&] { wire.Cut(); });
    EXPECT_TRUE(LiesAt(kCueBallId, kPlace));
    EXPECT_TRUE(LiesAt(kGreen, SpotOf(kGreen)));
}

TEST_F(Frames, ScoresAndBreaksAbove127ShowAsTheyAre) {
    serverSettings.AccountFor("snooker-1").snooker.highestBreak = 140;
    StartAtOwnTurn();
    EXPECT_EQ(TextOf("Self_Info/Record/Num"), "140");

    // The same bytes whichever way the record declares them.
    using Points = decltype(SNK_ScoreInfoDef::cPlayerScore);
    // Read as a signed byte, 200 would come out as -56 and 147 as -109.
    wire.Forge(SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG,
               SNK_ScoreInfoDef{.cTableNumExtra = static_cast<std::int8_t>(State().MyServerTablePos),
                                .cPlayerScore = static_cast<Points>(200),
                                .iTurnScore = static_cast<Points>(147)});
    Await("the score", [&] { return Score() == "200:0"; });
    EXPECT_EQ(Frame().iTurnTotalScore, 147);

    UntilNextTurn([&] { wire.Cut(); });
    EXPECT_EQ(TextOf("Self_Info/Record/Num"), "140") << "after a re-entry too";
}

TEST_F(Frames, ATurnPutsAwayTheColoursBelowItsTargetAndOneWithoutATargetEndsTheMatch) {
    expectsExceptions = true;
    StartAtTheColours();
    const auto announce = [&](std::int8_t target) {
        wire.Forge(MatchMessage::kTurn,
                   SNK_HitServerDef{.cTableNumExtra = opponent.SeatField(), .cPlayerNextBallIndex = target});
    };
    // A turn on the brown implies that yellow and green are gone, though neither was potted here.
    // That leaves 4+5+6+7 = 22.
    UntilNextTurn([&] { announce(SNK_TableItem::SCORE_BALL_BROWN); });
    for (int colour = kYellow; colour <= kBlack; ++colour)
        EXPECT_EQ(Table().GetBallByID(colour)->IsOnTable(), colour >= kBrown) << colour;
    EXPECT_EQ(Frame().TableRemainMaxScore(), 22);
    EXPECT_EQ(log.Count(LogType::Exception), 0);

    // No ball belongs to target 9, and the client answers with the exception that
    // expectsExceptions permits.
    announce(9);
    AwaitLobby();
    AwaitText("[Err G1]");
}

TEST_F(Frames, OnlyAColourCanBePlacedByTheOpponentAndOnlyOnTheTable) {
    StartGame(Breaker::Opponent);
    const auto place = [&](int id, FloatPair where) {
        wire.Forge(SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG,
                   SNK_MoveColorBallInfoDef{.cTableNumExtra = opponent.SeatField(),
                                            .cMoveState = kMoveStateDropped,
                                            .iBallID = id,
                                            .f2ColorBallPos = where});
    };
    const Vector3 red = PositionOf(10);
    // None of these is a colour: 0 is the cue ball, 10 the last red, and 17 comes right after the
    // black.
    for (const int id : {-1, 0, 10, 17})
        place(id, {0.2f, 0.2f});
    // A position that is not a number must be ignored as well. The valid blue goes last, so that
    // once it has moved, the messages sent before it have had their turn and the checks below mean
    // something.
    place(kBlack, {NAN, 0});
    place(kBlue, {0.3f, 0.3f});
    Await("the blue", [&] { return bool(LiesAt(kBlue, {0.3f, 0.3f})); });
    EXPECT_TRUE(LiesAt(kCueBallId, kSnookerTable.rackedCueBall));
    EXPECT_TRUE(LiesAt(10, {red.x, red.z}));
    EXPECT_TRUE(LiesAt(kBlack, SpotOf(kBlack)));
}

} // namespace
} // namespace billiards::frame_test
