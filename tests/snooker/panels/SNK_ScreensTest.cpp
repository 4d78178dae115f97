/*
 * Tests the break banner and the result panel by feeding them made-up scores and results and
 * reading what they show. For the result, a test fills in record, and ShowResult hands it to the
 * table as the raw message that the panel reads when it opens. The record lives as long as the
 * test, so fields set for one case remain in the next unless they are overwritten.
 */
#include "snooker/panels/banners/SNK_GameAniLayer.h"
#include "snooker/panels/result/SNK_GameResultManage.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "tests/match/panels/ScreensFixture.h"

// What both games share is tested with eight-ball.
namespace billiards::hud_test {
namespace {

struct SnookerScreens : ScreensFixture<SNK_TableItem> {
    SnookerScreens() : ScreensFixture("billiards_game_snooker", "game_text_37_1") {
        UISpriteAtlas::AddSpriteAtlas(Packs().Load<SpriteAtlas>("snooker_Combo_ui_res"));
        OfferTemplate("snooker_Combo", "snooker_Combo");
    }
    void ShowResult() {
        // Hiding first makes each call a fresh opening, so a loop can show one result after
        // another.
        result->Hide();
        table->m_msgResult_orgMsg = XConvert::ToByte(record);
        result->Show();
    }

    Handle<SNK_GameResultManage> result = NewPanel<SNK_GameResultManage>();
    SNK_GameResultServerDef record;
};

TEST_F(SnookerScreens, ABreakChangesColourAndSoundAsItGrows) {
    const Handle<SNK_GameAniLayer> banners = NewPanel<SNK_GameAniLayer>();
    // The cases sit on the limits: 12 is still blue, 13 to 24 are green and 25 turns yellow.
    for (const auto& [score, colour, sound] : {std::tuple(12, "blue", "2combo"),
                                               {13, "green", "5combo"},
                                               {24, "green", "5combo"},
                                               {25, "yellow", "cleantable"}}) {
        banners->ShowAniCombo(score);
        EXPECT_EQ(TextOf("AniCombo/combo_num/combo_num_text"), std::to_string(score));
        EXPECT_EQ(SpriteOf("AniCombo/combo_bg_2"), fmt::format("snooker_combo_{}_2", colour));
        EXPECT_EQ(IsShown("eff_glow_blue"), score == 12);
        EXPECT_EQ(Playing(), Lines{sound});
    }
    banners->ShowAniCombo(-1);
    EXPECT_FALSE(IsShown("AniCombo"));
}

TEST_F(SnookerScreens, TheResultShowsPointsBreaksAndTheWinnersSum) {
    const Handle<SNK_PlayerNode> other = table->LocalPlayer<SNK_PlayerNode>(0);
    other->m_iGameScore = 61;
    other->m_iHighestComboScore = 25;
    // The record counts the other way round from LocalPlayer: position 1 is the opponent, whose
    // node is LocalPlayer(0) and who appears on the right. A win for 1 is therefore the player's
    // loss.
    record.cWinPos = 1;
    record.liShowMoneyResult = {-1500, 1400};
    ShowResult();
    EXPECT_TRUE(IsShown("icon_lose"));
    // The sum is the winner's 1,400 and not the player's own -1,500.
    EXPECT_EQ(TextOf("gold_num/Text"), "1,400");
    EXPECT_EQ(TextOf("tx_right/combo_snooker/SkorTinggi/Text"), "61");
    EXPECT_EQ(SpriteOf("tx_right/combo_snooker/combo/combo_bg_1"), "snooker_combo_yellow_1");
    // The player has neither points nor a break, so the left side leaves both out instead of
    // showing zeros.
    EXPECT_FALSE(IsShown("tx_left/combo_snooker/SkorTinggi"));
    EXPECT_FALSE(IsShown("tx_left/combo_snooker/combo"));
    RunSeconds(3.5);
    Tap("change");
    EXPECT_EQ(bus->messages.back(), "game_result_onClick_continue change_table");

    table->SubPlayerNode(1);
    record.cWinPos = -1;
    ShowResult();
    for (const char* part : {"tx_right", "icon_victory", "icon_lose"})
        EXPECT_FALSE(IsShown(part)) << part;
}

TEST_F(SnookerScreens, TheMoneyLineShowsTheWinnersSumInRedForALoss) {
    struct Case {
        std::int8_t winner;
        std::array<std::int64_t, 2> money;
        const char* text;
        Color shade;
    };
    // A loss keeps the winner's positive sum and differs only in its colour. Without a winner the
    // line shows 0 in gold.
    for (const Case& game : {Case{0, {10'000, -10'000}, "10,000", kGold},
                             {1, {-10'000, 10'000}, "10,000", kRed},
                             {-1, {0, 0}, "0", kGold}}) {
        SCOPED_TRACE(game.winner);
        record.cWinPos = game.winner;
        record.liShowMoneyResult = game.money;
        ShowResult();
        EXPECT_EQ(TextOf("gold_num/Text"), game.text);
        EXPECT_EQ(BaselineOf("gold_num/Text"), game.shade);
    }
}

TEST_F(SnookerScreens, EachEarlyEndHasItsWords) {
    struct Case {
        // The loss type picks the loser's tip icon, and together with the winner it picks the
        // banner. The numbers agree with the texts the frame tests wait for: 17 after the
        // opponent's foul on the black, 24 after conceding and 14 after the third time-out.
        std::int8_t winner, lossType;
        int banner, bubble;
    };
    for (const Case& end : {Case{0, 1, 17, 0},
                            {1, 1, 16, 0},
                            {0, 3, 12, 22},
                            {1, 3, 24, 22},
                            {0, 4, 13, 21},
                            {1, 4, 14, 21},
                            {1, 2, 0, 0}}) {
        SCOPED_TRACE(end.banner);
        record.cWinPos = end.winner;
        record.cEndWithFoul = 1;
        record.cLossType = end.lossType;
        ShowResult();
        EXPECT_EQ(TextIfShown("GameResult_EndTip/Tip_Weak/BG/Text"), GameText(end.banner));
        // The banner is checked first and the loser's icon and bubble only after this wait, so the
        // two steps cannot be swapped.
        RunSeconds(7.5);
        const std::string loser = end.winner == 0 ? "tx_right" : "tx_left";
        EXPECT_TRUE(IsShown(fmt::format("{}/TX_tips/tips_btn_0{}", loser, end.lossType)));
        EXPECT_EQ(TextIfShown(loser + "/TX_tips/tips/Text"), GameText(end.bubble));
    }
}

} // namespace
} // namespace billiards::hud_test
