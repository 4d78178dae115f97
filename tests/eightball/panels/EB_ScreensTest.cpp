/*
 * Drives the eight-ball panels through scripted play and reads back what a player would see and
 * hear. The fixtures build on ScreensFixture with an EB_TableItem, create a panel on the shared
 * canvas, and then alternate calls or taps with simulated seconds. Results are read from node
 * visibility, texts, sprites, the sounds playing, and the messages collected on the bus or the
 * controller. Time matters throughout: many checks sit just before and just after a deadline, so
 * changing a delay in a panel moves the numbers here too. The result tests fill a server record
 * first and then show the panel from its serialized bytes.
 */
#include "eightball/panels/banners/EB_GameAniLayer.h"
#include "eightball/panels/loading/EB_LoadingLayer.h"
#include "eightball/panels/matching/EB_MatchLayer.h"
#include "eightball/panels/result/EB_GameResultManage.h"
#include "eightball/panels/rules/EB_RuleLayer.h"
#include "eightball/protocol/EB_TableItem.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "lobby/wire/TableMessages.h"
#include "tests/match/panels/ScreensFixture.h"

namespace billiards::hud_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EightBallScreens : ScreensFixture<EB_TableItem> {
    EightBallScreens() : ScreensFixture("billiards_game_8ball", "game_text_1009_1") {}
};

struct MatchingScreen : EightBallScreens {
    Handle<EB_MatchLayer> screen = Instantiate("8ball_Match_Layer", canvas)->AddComponent<EB_MatchLayer>();
};

TEST_F(MatchingScreen, TheClockCountsOnThroughASecondShowAndStartsOverAfterAHide) {
    screen->Show();
    // The second show comes at 59.5 seconds. Had it restarted the clock the text would read 00:00,
    // and one more second would give 00:01 instead of 01:00 at 60.5.
    RunSeconds(59.5);
    screen->Show();
    EXPECT_EQ(TextOf("TextTime"), "00:59");
    RunSeconds(1);
    EXPECT_EQ(TextOf("TextTime"), "01:00");
    // 6000 seconds are exactly 100 minutes. Minutes grow to three digits because the text has no
    // hours part.
    screen->SetTime(6000);
    EXPECT_EQ(TextOf("TextTime"), "100:00");
    screen->Hide();
    screen->Show();
    EXPECT_EQ(TextOf("TextTime"), "00:00");
}

TEST_F(MatchingScreen, TheSearchIsSeenAndHeardWhileTheOtherSeatIsEmpty) {
    screen->Show();
    screen->AddPlayerNode(1);
    EXPECT_EQ(TextOf("Self_Info/TextName"), "Ayu");
    EXPECT_THAT(Playing(), ElementsAre("matching"));
    // Filling the other seat ends the search: the circling effect goes and the looping search
    // sound must stop with it.
    screen->AddPlayerNode(0);
    EXPECT_EQ(TextOf("Other_Info/TextName"), "Bima");
    EXPECT_FALSE(IsShown("Other_Info/eff_touxiang_huantu"));
    EXPECT_THAT(Playing(), IsEmpty());

    // With seat 1 taken off the table, adding seat 0 again must not fill in the opponent. The name
    // stays hidden and the search effect and sound are back.
    table->SubPlayerNode(1);
    screen->RemovePlayerNode(0);
    screen->AddPlayerNode(0);
    EXPECT_FALSE(IsShown("Other_Info/TextName"));
    EXPECT_TRUE(IsShown("Other_Info/eff_touxiang_huantu"));
    EXPECT_THAT(Playing(), ElementsAre("matching"));

    screen->Hide();
    // Go by the effect and not the name: passing false is what silences the effects, so the show
    // that follows plays nothing.
    SoundFactory::GetInstance().SetEffectSoundOff(false);
    screen->Show();
    EXPECT_THAT(Playing(), IsEmpty());
}

// Play begins at the later of two moments: three seconds after GameStart, or four seconds after
// the screen came in. Started at 0.3 seconds it waits 3.7 more (0.3 + 3.7 = 4); started at 5
// seconds it waits just 3. On a hidden screen GameStart itself brings the screen in, so the full 4
// apply.
TEST_F(MatchingScreen, TheGameBeginsOnceThreeSecondsAfterTheStartOrTheEntry) {
    // A negative wait: the start comes to a hidden screen.
    for (const auto& [waited, untilPlay] : {std::pair(0.3, 3.7), {5, 3}, {-1, 4}}) {
        SCOPED_TRACE(waited);
        controller.calls.clear();
        if (waited > 0) {
            screen->Show();
            RunSeconds(waited);
        }
        screen->GameStart();
        // A repeated start must neither restart the countdown nor begin the game twice, which is
        // why exactly one "start" is expected below.
        screen->GameStart();
        RunSeconds(untilPlay - 0.1);
        EXPECT_TRUE(IsShown("vs"));
        EXPECT_FALSE(IsShown("Matching"));
        EXPECT_THAT(controller.calls, IsEmpty());
        RunSeconds(0.2);
        EXPECT_THAT(controller.calls, ElementsAre("start"));
        // Hiding resets the screen for the next round. The last round never calls Show, so it
        // relies on finding the screen hidden here.
        screen->Hide();
    }
}

TEST_F(MatchingScreen, BackLeavesOnlyBeforeTheStart) {
    screen->Show();
    Tap("Btn_Back");
    screen->GameStart();
    EXPECT_FALSE(IsShown("Btn_Back"));
    // The button is hidden by now, so the handler is called directly. It must refuse by itself,
    // leaving the single message from the earlier tap.
    screen->OnClick_Quit();
    EXPECT_THAT(bus->messages, ElementsAre("onClick_quit"));
}

TEST_F(MatchingScreen, TheTableIsNotDrawnBehindIt) {
    const Handle<Camera> tableCamera = Build(R"({"Camera": {"layers": [0]}})")->GetComponent<Camera>();
    screen->Show();
    RunFrames();
    // The screen takes layer 0 away from the table's camera while it is up, and Hide has to give
    // it back or the table would stay undrawn. The UI camera must keep seeing the canvas layer in
    // the meantime.
    EXPECT_FALSE(tableCamera->Sees(0));
    EXPECT_TRUE(world.Find("UI Camera")->GetComponent<Camera>()->Sees(canvas->Layer()));
    screen->Hide();
    EXPECT_TRUE(tableCamera->Sees(0));
}

struct EightBallBanners : EightBallScreens {
    EightBallBanners() {
        OfferTemplate("8ball_Combo_Layer", "8ball_Combo_Layer");
        banners = NewPanel<EB_GameAniLayer>();
    }
    Handle<EB_GameAniLayer> banners;
};

TEST_F(EightBallBanners, ATipReplacesTheLastAndIsKnownByNameOnlyWhileItShows) {
    banners->ShowAniTip("First", 2, "timeOut");
    // Still 0.2 seconds short of the tip's own 2 seconds, so the next tip replaces one that is
    // showing, and the old name must be forgotten at once.
    RunSeconds(1.8);
    EXPECT_TRUE(banners->IsShowingAni("timeOut"));
    // "!@" in a tip stands for a line break. A duration of 0 does not mean an instant end: the tip
    // is still up after 1.4 seconds and gone by 1.6.
    banners->ShowAniTip("One!@Two", 0, "turn");
    EXPECT_FALSE(banners->IsShowingAni("timeOut"));
    RunSeconds(1.4);
    EXPECT_EQ(TextOf("AniTip/Tip_Weak/BG/Text"), "One\nTwo");
    RunSeconds(0.2);
    EXPECT_FALSE(IsShown("AniTip"));
    EXPECT_FALSE(banners->IsShowingAni("turn"));

    banners->ShowAniGameStart(false);
    EXPECT_TRUE(IsShown("AniGameStart/Tip_Strong/ImgOtherTip"));
    EXPECT_FALSE(IsShown("AniGameStart/Tip_Strong/ImgSelfTip"));
    EXPECT_FALSE(banners->IsShowingAni(""));
}

TEST_F(EightBallBanners, CombosGrowAtFive) {
    // Runs of 2 to 4 share one effect and sound, and runs of 5 to 7 share the other, while the
    // number sprite carries the exact count.
    for (const auto& [pots, effect, sound] :
         {std::tuple(2, "2_4", "2combo"), {4, "2_4", "2combo"}, {5, "5_7", "5combo"}, {7, "5_7", "5combo"}}) {
        banners->ShowAniCombo(pots);
        EXPECT_EQ(SpriteOf(fmt::format("AniCombo/eff_combo_{}/Num", effect)), fmt::format("8ball_combo_num{}", pots));
        // Exactly one of the two effects may be visible, so moving from 4 to 5 has to hide the
        // smaller one.
        EXPECT_NE(IsShown("AniCombo/eff_combo_2_4"), IsShown("AniCombo/eff_combo_5_7"));
        EXPECT_THAT(Playing(), ElementsAre(sound));
    }
    // Nine belongs to neither range. The call must also take down the banner still up from seven.
    banners->ShowAniCombo(9);
    EXPECT_FALSE(IsShown("AniCombo"));

    SoundFactory::GetInstance().SetEffectSoundOff(false);
    banners->ShowAniCleanTable();
    EXPECT_TRUE(IsShown("AniCleanTable/CleanTable"));
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(EightBallBanners, ClearingSparesTheAward) {
    bool paid = false;
    banners->ShowAniCombo(3);
    banners->ShowAniCleanTable();
    banners->ShowAniGameStart(true);
    banners->ShowAniTip("Tip", 2, "");
    banners->ShowGetRelief(500, [&] { paid = true; });
    // Clearing hides the four passing banners but must not cancel the relief award, because its
    // callback still has to run; it has done so by 3.1 seconds.
    banners->ClearAllAni();
    for (const char* banner : {"AniCombo", "AniCleanTable", "AniGameStart", "AniTip"})
        EXPECT_FALSE(IsShown(banner)) << banner;
    RunSeconds(3.1);
    EXPECT_TRUE(paid);
}

TEST_F(EightBallBanners, TouchesPassThroughToTheTable) {
    const Handle<Node> below = Build(R"({"name": "Below", "size": 2000, "Image": {}})", canvas);
    // Index 0 puts the big button behind the banners, so a tap reaches it only if the banner
    // graphics let touches through. A single blocking graphic would leave the count below 2.
    below->SetSiblingIndex(0);
    int taps = 0;
    below->AddComponent<Button>()->onClick.Add(&controller, [&] { ++taps; });
    banners->ShowAniCombo(3);
    banners->ShowAniGameStart(true);
    RunSeconds(0.5);
    Tap("AniCombo/eff_combo_2_4/Plate");
    Tap("AniGameStart/Tip_Strong");
    EXPECT_EQ(taps, 2);
}

struct EightBallResult : EightBallScreens {
    static constexpr const char* kBanner = "GameResult_EndTip/Tip_Weak/BG/Text";

    EightBallResult() {
        // cWinPos counts seats from 1, with 0 for no winner, while liShowMoneyResult is indexed by
        // seat from 0. By default the winner is therefore seat 0, with the first sum as its gain.
        table->BasePoint = 1000;
        record.cWinPos = 1;
        record.liShowMoneyResult = {1000, -1000};
    }
    // Starts each showing afresh: the old one is hidden, its messages are dropped, and the record
    // is serialized into the table before the panel opens. Tests must change the record, tips or
    // table before calling this. The tips are appended only when cIfHaveTips is set.
    void Show() {
        result->Hide();
        bus->messages.clear();
        table->m_msgResult_orgMsg = record.cIfHaveTips ? XConvert::ToByte(record, tips) : XConvert::ToByte(record);
        result->Show();
    }
    // The foul stays in the record, so later calls to Show in the same test still open with the
    // foul banner.
    void EndOnFoul(int lossType) {
        record.cEndWithFoul = 1;
        record.cLossType = static_cast<std::int8_t>(lossType);
    }
    static Bytes LevelUp(int award) {
        PlayerUpdateLvdDef notice;
        notice.iAwardMoney = award;
        return XConvert::ToByte(notice);
    }

    Handle<EB_GameResultManage> result = NewPanel<EB_GameResultManage>();
    EB_GameResultServerDef record;
    GameResultExTipDef tips;
};

TEST_F(EightBallResult, ShowsWhoWonAndOffersTheNextGameAfterTheCoins) {
    // The pause is the time before "again" appears: 3 seconds when somebody won, 1.5 when nobody
    // did. A game without a winner also plays no sound and shows neither side's winner or loser
    // parts.
    for (const auto& [winner, sound, pause] : {std::tuple(1, "win", 3.0), {2, "loss", 3.0}, {0, "", 1.5}}) {
        SCOPED_TRACE(winner);
        record.cWinPos = static_cast<std::int8_t>(winner);
        TakeSounds();
        Show();
        EXPECT_THAT(bus->messages, ElementsAre("game_result_real_show"));
        EXPECT_EQ(Playing(), winner ? Lines{sound} : Lines());
        for (const char* part : {"icon_victory", "ad3", "eff_jinbi_get_l", "tx_left/winner"})
            EXPECT_EQ(IsShown(part), winner == 1) << part;
        for (const char* part : {"icon_lose", "eff_jinbi_get_r", "tx_right/winner"})
            EXPECT_EQ(IsShown(part), winner == 2) << part;
        RunSeconds(pause - 0.1);
        EXPECT_FALSE(IsShown("again"));
        RunSeconds(0.6);
        Tap("again");
        EXPECT_EQ(bus->messages.back(), "game_result_onClick_continue change_table");
        EXPECT_FALSE(IsShown("GameResult_Layer"));
    }
}

TEST_F(EightBallResult, TheMoneyLineShowsOwnMoneyAndALossInRed) {
    struct Case {
        std::int8_t winner;
        std::int64_t own;
        const char* text;
        Color shade;
    };
    // Red follows from either sign of a loss. Losing with a sum of 0 is red because the other seat
    // won, and -500 is red even without a winner; 0 without a winner stays gold.
    for (const Case& game : {Case{1, 1000, "1,000", kGold},
                             {2, -10'000, "-10,000", kRed},
                             {2, 0, "0", kRed},
                             {0, 0, "0", kGold},
                             {0, -500, "-500", kRed}}) {
        SCOPED_TRACE(game.text);
        record.cWinPos = game.winner;
        record.liShowMoneyResult = {game.own, -game.own};
        Show();
        EXPECT_EQ(TextOf("gold_num/Text"), game.text);
        EXPECT_EQ(BaselineOf("gold_num/Text"), game.shade);
    }
}

TEST_F(EightBallResult, AFoulIsNamedFirstAndThenBesideTheLoser) {
    struct Case {
        int winner, lossType, banner, bubble;
    };
    // The banner text depends on both the winner and the kind of foul, the bubble on the kind
    // alone: type 2 gives 27 or 28 in the banner but 30 in either bubble.
    for (const Case& end : {Case{1, 2, 27, 30}, {2, 2, 28, 30}, {1, 4, 25, 29}, {2, 4, 26, 29}}) {
        SCOPED_TRACE(end.banner);
        record.cWinPos = static_cast<std::int8_t>(end.winner);
        EndOnFoul(end.lossType);
        Show();
        // For about the first two seconds only the banner is up. The empty message list shows that
        // the panel proper has not been announced yet.
        RunSeconds(1.9);
        EXPECT_EQ(TextOf(kBanner), GameText(end.banner));
        EXPECT_THAT(bus->messages, IsEmpty());

        const std::string side = end.winner == 1 ? "right" : "left";
        const std::string bubble = fmt::format("tx_{}/TX_tips/tips/Text", side);
        // The bubble opens about seven seconds after Show: hidden at 6.9, shown at 7.2. By 10.2 it
        // has closed again, and tapping the button on the loser's side reopens it.
        RunSeconds(5);
        EXPECT_TRUE(IsShown(fmt::format("tx_{}/TX_tips/tips_btn_0{}", side, end.lossType)));
        EXPECT_NE(IsShown("tx_left/TX_tips"), IsShown("tx_right/TX_tips"));
        EXPECT_FALSE(IsShown(bubble));
        RunSeconds(0.3);
        EXPECT_EQ(TextIfShown(bubble), GameText(end.bubble));
        RunSeconds(3);
        EXPECT_FALSE(IsShown(bubble));
        Tap("btn_loss_type_" + side);
        EXPECT_TRUE(IsShown(bubble));
    }
}

TEST_F(EightBallResult, TheServersWordsGoFirstAndItsNullSilencesThem) {
    EndOnFoul(2);
    record.cIfHaveTips = 1;
    tips = {"Bad!@luck", "NULL"};
    Show();
    EXPECT_EQ(TextOf(kBanner), "Bad\nluck");
    // 7.5 seconds is past the point where the foul bubble normally opens, so its absence here is
    // due to the "NULL" and not to checking too early.
    RunSeconds(7.5);
    EXPECT_FALSE(IsShown("tx_right/TX_tips/tips"));

    tips = {"NULL", ""};
    Show();
    EXPECT_FALSE(IsShown(kBanner));
    // Without a banner the panel need not wait for it. The bubble is therefore up by 5.5 seconds
    // instead of about 7, here with the built-in text 30 for foul type 2.
    RunSeconds(5.5);
    EXPECT_EQ(TextOf("tx_right/TX_tips/tips/Text"), GameText(30));
}

TEST_F(EightBallResult, TheMultiplierSurvivesAnySumAndStake) {
    struct Case {
        std::int64_t money;
        int stake;
        std::string text;
    };
    // The multiplier is the size of the sum divided by the stake, rounded down and shown from 2
    // upwards. 1999 / 1000 gives 1 and shows nothing, a stake of 0 must not be divided by, and
    // 6,000,000,000 does not fit 32 bits. The magnitude of INT64_MIN, 2^63, does not fit a signed
    // 64-bit integer; divided by 2^30 it gives 2^33, or 8589934592.
    for (const Case& game : {Case{-3000, 1000, "x3"},
                             {1999, 1000, ""},
                             {6'000'000'000, 2'000'000'000, "x3"},
                             {3000, 0, ""},
                             {INT64_MIN, 1 << 30, "x8589934592"}}) {
        SCOPED_TRACE(game.money);
        record.liShowMoneyResult[0] = game.money;
        table->BasePoint = game.stake;
        Show();
        RunSeconds(0.7);
        EXPECT_EQ(TextIfShown("tx_left/winner_text"), game.text);
        // The winner mark moves 28 units left to make room for the multiplier and must return to 0
        // when there is none, since the same panel is shown again for each case.
        EXPECT_EQ(Shown("tx_left/winner").LocalPosition().x, game.text.empty() ? 0 : -28);
        EXPECT_FALSE(IsShown("tx_right/winner_text"));
    }
}

TEST_F(EightBallResult, RunsOfTwoToEightEarnABadge) {
    // Runs of 2 to 4 get background 1 and runs of 5 to 7 background 2. Eight shows the clean-table
    // mark in place of a numbered badge, while 1 and 9 show neither.
    for (const auto& [pots, badge] : {std::pair(1, 0), {2, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 0}, {9, 0}}) {
        SCOPED_TRACE(pots);
        record.cMaxBallPotComboNum = {0, static_cast<std::int8_t>(pots)};
        Show();
        RunSeconds(1.1);
        EXPECT_EQ(IsShown("tx_right/combo/CleanTable"), pots == 8);
        ASSERT_EQ(IsShown("tx_right/combo/combo"), badge > 0);
        if (badge == 0)
            continue;
        EXPECT_EQ(SpriteOf("tx_right/combo/combo"), fmt::format("8ball_combo_bg{}", badge));
        EXPECT_EQ(SpriteOf("tx_right/combo/combo/ImgNum"), fmt::format("8ball_combo_num{}", pots));
    }
}

TEST_F(EightBallResult, NoticesDuringTheBannerWaitForThePanelAndEndWithIt) {
    EndOnFoul(4);
    Show();
    result->ShowLevelUp(LevelUp(700));
    result->SetPlayerRegame(0, 2);
    result->SetPlayerRegame(1, 1);
    // The foul banner takes about two seconds and the panel's opening about three more. At 4.9
    // seconds the level-up notice received at the start is still held back; by 5.2 it has been
    // passed on.
    RunSeconds(4.9);
    EXPECT_TRUE(IsShown("tx_right/regame"));
    EXPECT_FALSE(IsShown("tx_left/regame"));
    EXPECT_THAT(bus->messages, ElementsAre("game_result_real_show"));
    RunSeconds(0.3);
    // The panel is past its opening now, so a notice with an award would go out at once. An award
    // of 0 must add no message.
    result->ShowLevelUp(LevelUp(0));
    EXPECT_THAT(bus->messages, ElementsAre("game_result_real_show", "show_level_up_ani 700"));

    // Whatever the last game received must not carry over. Six seconds is beyond the five at which
    // a leftover notice would have come out.
    Show();
    result->SetPlayerRegame(0, 99);
    RunSeconds(6);
    EXPECT_FALSE(IsShown("tx_right/regame"));
    EXPECT_THAT(bus->messages, ElementsAre("game_result_real_show"));
}

TEST_F(EightBallResult, APlayerWhoHasLeftHasNoColumn) {
    // The player sits in seat 1 here, so the columns turn with the viewer: the opponent in seat 0
    // takes the right one, and the money line reads the second sum, -1,000.
    table->MyServerTablePos = 1;
    table->AddPlayerNode(1)->szNickName = "Ayu";
    table->AddPlayerNode(0);
    Show();
    EXPECT_TRUE(IsShown("tx_right"));
    table->SubPlayerNode(0);
    Show();
    EXPECT_FALSE(IsShown("tx_right"));
    EXPECT_EQ(TextOf("gold_num/Text"), "-1,000");
}

TEST_F(EightBallResult, LeavingHappensOnceByHandOrAfterHalfAMinute) {
    Show();
    RunSeconds(29.9);
    EXPECT_EQ(bus->messages.size(), 1u);
    RunSeconds(0.5);
    EXPECT_THAT(bus->messages, ElementsAre("game_result_real_show", "onClick_quit"));

    Show();
    RunSeconds(4);
    // Only the first tap may count. The second tap on back and the one on "again" must send
    // nothing, and the half-minute timer must be dead as well, which the 30 seconds below outlast.
    for (const char* button : {"Btn_back", "Btn_back", "again"})
        Tap(button);
    RunSeconds(30);
    EXPECT_THAT(bus->messages, ElementsAre("game_result_real_show", "onClick_quit"));

    Show();
    // Hiding has to cancel the timer too, or a closed panel would quit on the player's behalf.
    result->Hide();
    RunSeconds(31);
    EXPECT_THAT(bus->messages, ElementsAre("game_result_real_show"));
}

TEST_F(EightBallScreens, TheRulesComeInThePlayersLanguageOrStayAsDrawn) {
    const auto open = [&] {
        const auto rules = Instantiate(OwnAsset("8ball_Rule_Layer"), canvas)->AddComponent<EB_RuleLayer>();
        rules->Show(1009);
        RunSeconds(0.5);
        const std::string text = TextOf("Shot/Text_Shot");
        Tap("BtnClose");
        EXPECT_FALSE(rules->IsShown());
        // Destroyed at once so that the next opening's TextOf cannot find this instance's text.
        rules->GetNode().DestroyNow();
        return text;
    };
    EXPECT_EQ(open(), "Clear your group, then pot the 8.");
    // Offered only after the first opening, which therefore had to keep the text drawn in the
    // template. The second finds this asset and language type 0.
    Offer<TextAsset>("game_8ball_rule_conf");
    GDUtil::globalParams()->m_iLanguageType = 0;
    EXPECT_THAT(open(), testing::HasSubstr("kelompok yang sama.\nSelama"));
}

TEST_F(EightBallScreens, LoadingProgressOnlyRises) {
    const auto make = [&] {
        return Build(R"({"name": "Loading", "children": [{"name": "Text", "Text": {}}, {"name": "TextTip"},
                         {"name": "progressbar", "children": [{"name": "bar", "Image": {}}]}]})",
                     canvas)
            ->AddComponent<EB_LoadingLayer>();
    };
    const Handle<EB_LoadingLayer> first = make();
    const Handle<EB_LoadingLayer> loading = make();
    // Destroying the older layer must leave Instance alone, because the newer one has already
    // taken it over.
    first->GetNode().DestroyNow();
    EXPECT_EQ(EB_LoadingLayer::Instance, loading);

    loading->Show();
    EXPECT_FALSE(IsShown("TextTip"));
    loading->SetProcess(0.456f);
    // A step backwards is logged and ignored. The text reads 45% and not 46% because the fraction
    // is cut off, not rounded.
    loading->SetProcess(0.3f);
    EXPECT_EQ(TextOf("Loading/Text"), "45%");
    EXPECT_TRUE(log.Contains("loading process err 0.456 > 0.3"));
    // The flag switches the text to one decimal at the next frame without a new SetProcess call.
    // Progress above 1 is then held at 100.0%.
    loading->IsFirstTime = true;
    RunFrames();
    EXPECT_EQ(TextOf("Loading/Text"), "45.6%");
    loading->SetProcess(1.2f);
    EXPECT_EQ(TextOf("Loading/Text"), "100.0%");
}

} // namespace
} // namespace billiards::hud_test
