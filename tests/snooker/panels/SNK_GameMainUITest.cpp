/*
 * Tests the snooker display on its own, without a match: each test sets values on the table or its
 * two players, calls the matching refresh on the display and reads back the icons, texts and
 * sprites shown. The display does not follow the values by itself in these tests, so a changed
 * value counts only after its refresh. Timed parts are checked by running the seconds just before
 * and after their limits.
 */
#include "snooker/panels/hud/SNK_GameMainUI.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/text/Font.h"
#include "snooker/panels/controls/SNK_Controls.h"
#include "snooker/protocol/SNK_TableItem.h"
#include "tests/match/panels/HudFixture.h"

namespace billiards::hud_test {
namespace {

using testing::ElementsAre;

struct SnookerHud : HudFixture {
    // The players are looked up in the table and so must be declared after it.
    Handle<SNK_TableItem> table = SeatPlayers<SNK_TableItem>();
    Handle<SNK_PlayerNode> self = table->LocalPlayer<SNK_PlayerNode>(1);
    Handle<SNK_PlayerNode> other = table->LocalPlayer<SNK_PlayerNode>(0);
    Handle<SNK_GameMainUI> hud = PlaceDisplay<SNK_GameMainUI>("snooker");

    SnookerHud() {
        Offer<Font>("snooker_num3");
        Offer<Font>("snooker_num4");
        hud->Show();
    }
    /// The last character of each shown icon's name.
    static std::string Strip(const std::string& box) {
        std::string strip;
        for (int place = 1; place <= 6; ++place)
            if (const std::string icon = fmt::format("{}/Balls/Ball_{}/ball", box, place); IsShown(icon))
                strip += SpriteOf(icon).back();
        return strip;
    }
};

TEST_F(SnookerHud, OnlyTheShootersBoxShowsTheBallThatIsOn) {
    int seat = 0;
    // A target of 1 lights all six colours, 0 and 7 a single ball. The seat changes each round, so
    // the box that was lit before must also be seen to go empty.
    for (const auto& [target, strip] : {std::pair(1, "234567"), {0, "0"}, {7, "7"}}) {
        table->iPlayerNextBallIndex = target;
        hud->RefreshPlayerBallInfo(seat);
        EXPECT_EQ(Strip(seat ? "Self_Info" : "Other_Info"), strip);
        EXPECT_EQ(Strip(seat ? "Other_Info" : "Self_Info"), "");
        seat = 1 - seat;
    }
}

TEST_F(SnookerHud, ScoresOutlastALeaverAndStartAgainWithTheNextFrame) {
    self->m_iGameScore = 12;
    other->m_iGameScore = 40;
    hud->RefreshPlayerScore();
    table->SubPlayerNode(1);
    // Changed after the player node was removed: the display has to pick up the new 13 and still
    // keep the 40.
    self->m_iGameScore = 13;
    table->m_bCanSurrend = true;
    hud->RefreshPlayerScore();
    hud->RefreshSurrenderButtonActive();
    hud->ShowPlayerHighestScore();
    EXPECT_EQ(TextOf("skor_num1") + ":" + TextOf("skor_num0"), "13:40");
    EXPECT_FALSE(IsShown("Btn_Surrender"));
    hud->Show();
    EXPECT_EQ(TextOf("skor_num1") + ":" + TextOf("skor_num0"), "0:0");
}

TEST_F(SnookerHud, ConcedingNeedsPermissionAndALeadOfAllThatIsLeft) {
    self->m_iGameScore = 10;
    // The lead equals what is left exactly, which is enough once SurrenderCounter has given
    // permission; before that the button stays away.
    other->m_iGameScore = 10 + table->TableRemainMaxScore();
    hud->RefreshSurrenderButtonActive();
    EXPECT_FALSE(IsShown("Btn_Surrender"));
    hud->SurrenderCounter();
    RunSeconds(0.4);
    Tap("Btn_Surrender");
    EXPECT_FALSE(IsShown("Btn_Surrender"));
    EXPECT_THAT(bus->messages, ElementsAre("onClick_surrender "));

    // The arrow binds tighter than the decrement, so this takes a point from the score and leaves
    // the handle alone. The lead is now one short.
    --other->m_iGameScore;
    hud->RefreshSurrenderButtonActive();
    EXPECT_FALSE(IsShown("Btn_Surrender"));
}

TEST_F(SnookerHud, ABestBreakAboveFortyEarnsABadgeWhoseBubbleLastsThreeSeconds) {
    for (const auto& [record, badge] :
         {std::pair(40, ""), {41, "snooker_game_dg1"}, {60, "snooker_game_dg1"}, {-1, ""}, {61, "snooker_game_dg2"}}) {
        other->m_iHighestComboRecord = record;
        hud->ShowPlayerHighestScore();
        EXPECT_EQ(IsShown("Other_Info/Record") ? SpriteOf("Other_Info/Record") : "", badge) << record;
    }
    EXPECT_EQ(TextOf("Other_Info/Record/Num"), "61");
    EXPECT_FALSE(IsShown("Self_Info/Record"));

    Tap("Other_Info/Record");
    RunSeconds(2);
    Tap("Other_Info/Record");
    EXPECT_TRUE(IsShown("Other_RecordTip"));
    hud->Hide();
    // That makes 3.1 seconds since the first tap but only 1.1 since the second, and the bubble
    // must be gone when the display returns.
    RunSeconds(1.1);
    hud->Show();
    EXPECT_FALSE(IsShown("Other_RecordTip"));
}

TEST_F(SnookerHud, TheSignalWorsensWithTheDelayAndItsTipOpensByItselfWhenThatIsHigh) {
    const Handle<Text> tip = Shown("Btn_NetTip").Find<Text>("NetTip/TextNetTime");
    // The delays jump up and down on purpose: 99 after 300 shows that the red text and the worse
    // icon are withdrawn again.
    for (const auto& [delay, icon] : {std::pair(300, '3'), {99, '1'}, {100, '2'}, {299, '2'}, {499, '3'}, {500, '3'}}) {
        hud->SetNetTimeDelay(delay);
        EXPECT_EQ(SpriteOf("ImgNet").back(), icon) << delay;
        EXPECT_EQ(tip->GetColor().r > 2 * tip->GetColor().g, delay >= 300) << delay;
        EXPECT_EQ(IsShown("NetTip"), delay >= 500) << delay;
    }
    EXPECT_EQ(tip->GetText(), "500 ms");
    RunSeconds(2);
    Tap("Btn_NetTip");
    EXPECT_FALSE(IsShown("NetTip"));
    Tap("Btn_NetTip");
    // The tip first opened 4.5 seconds ago, so it can still be open only because the second tap
    // began a new three seconds.
    RunSeconds(2.5);
    EXPECT_TRUE(IsShown("NetTip"));
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("NetTip"));
}

TEST_F(SnookerHud, TheWallClockPassesMidnight) {
    // The two clocks are read one after the other, so their difference is rounded to whole
    // seconds.
    const double zone = std::round(Clock::LocalSeconds() - Clock::UtcSeconds());
    // UTC midnight less the zone is local midnight, and 3 seconds less is 23:59:57. The first wait
    // ends at about 23:59:58, the second just after midnight.
    Clock::SetUtcSeconds(std::floor(Clock::UtcSeconds() / 86400) * 86400 - zone - 3);
    RunSeconds(1.1);
    EXPECT_EQ(TextOf("SystemTime"), "23:59");
    RunSeconds(3.1);
    EXPECT_EQ(TextOf("SystemTime"), "00:00");
}

TEST_F(SnookerHud, TheWheelIgnoresTheAimingSpeed) {
    Preferences::SetFloat("bld_set_sensitivitas", 2);
    hud->ShowShootControll(true);
    Shown("MiaoZhunQi_mask").GetComponent<StickSmallController>()->Set3DStick(&stick);
    Drag("MiaoZhunQi_mask", {0, -180});
    // At 2 degrees per 720 pixels, 180 pixels give 0.5. A sensitivity of 2 must not change that.
    EXPECT_NEAR(stick.angle, 0.5f, 1e-4);
}

} // namespace
} // namespace billiards::hud_test
