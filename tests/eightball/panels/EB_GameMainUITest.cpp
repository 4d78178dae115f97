/*
 * Tests the eight-ball display by itself, with no match or server behind it. The fixture seats two
 * players at a table, and the tests change the table or call the display, then read texts, icons
 * and positions off the screen. What the display wants done is seen in the messages on the bus and
 * in the controller's calls. Show starts the display afresh from the table, so several tests call
 * it again.
 */
#include "eightball/panels/hud/EB_GameMainUI.h"

#include "eightball/panels/controls/EB_Controls.h"
#include "eightball/protocol/EB_TableItem.h"
#include "engine/platform/Preferences.h"
#include "tests/match/panels/HudFixture.h"

namespace billiards::hud_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EightBallHud : HudFixture {
    // Declared before the display because members are built in this order: the players are seated
    // when the display is made.
    Handle<EB_TableItem> table = SeatPlayers<EB_TableItem>();
    Handle<EB_GameMainUI> hud = PlaceDisplay<EB_GameMainUI>("8ball");

    /// The numbers in a box's row, with a minus for each that is dimmed.
    static std::vector<int> Row(const std::string& box) {
        std::vector<int> row;
        for (int place = 1; place <= 7; ++place) {
            const std::string icon = fmt::format("{}/Balls/Ball_{}/ball", box, place);
            if (!IsShown(icon))
                continue;
            // The sprite's name ends in the ball's number, so cutting off the prefix turns
            // "8ball_game_top_ball12" into 12.
            const int number = std::stoi(SpriteOf(icon).substr(std::string_view("8ball_game_top_ball").size()));
            row.push_back(Shown(icon).GetComponent<Image>()->GetColor() == Color::White() ? number : -number);
        }
        return row;
    }
    void TapMenuEntry(std::string_view entry) {
        Tap("Btn_GameSet");
        RunSeconds(0.3);
        Tap(entry);
        EXPECT_FALSE(hud->IsMainMenuShow());
    }
};

TEST_F(EightBallHud, StartsHiddenThenShowsTheSeatedPlayersAndTheStake) {
    EXPECT_FALSE(hud->IsShown());
    table->MyPlayer()->iMoney = 128'400;
    // The stake shown is twice the base point. For 2'000'000'000 that is 4'000'000'000, more than
    // a signed 32-bit number holds, so the doubling needs a wider type.
    for (const auto& [basePoint, stake] : {std::pair(5000, "10K"), {2'000'000'000, "4B"}}) {
        table->BasePoint = basePoint;
        hud->Show();
        EXPECT_EQ(TextOf("BasePoint/TextMoney"), stake);
    }
    EXPECT_EQ(TextOf("Self_Info/TextName") + TextOf("Self_Info/Jinbi/Text"), "Ayu128K");
    EXPECT_EQ(TextOf("Other_Info/TextName"), "Bima");
    EXPECT_FALSE(IsShown("ShootControl"));
    EXPECT_LT(hud->GetPlayerHeadPos(1).x, hud->GetPlayerHeadPos(0).x);
    EXPECT_EQ(hud->GetPlayerHeadPos(2), Vector3());
    EXPECT_EQ(hud->GetPlayerHeadPos(-1), Vector3());

    Tap("Other_Info/BtnHeadIcon");
    // With the other seat empty, the second tap must not ask for a card; the expected list holds
    // the first tap's call alone.
    table->SubPlayerNode(1);
    Tap("Other_Info/BtnHeadIcon");
    EXPECT_THAT(controller.calls, ElementsAre("card 0"));
    hud->Show();
    EXPECT_FALSE(IsShown("Other_Info"));
}

TEST_F(EightBallHud, EachBoxShowsItsOwnGroupOnceThereAreGroups) {
    hud->Show();
    table->SetBallIntoPocket(3);
    hud->SetBallIntoPocket(3);
    hud->RefreshPlayerBallInfo();
    EXPECT_THAT(Row("Other_Info"), IsEmpty());

    // This number counts from one: 1 stands for the player whom SetPlayerTimer calls 0, so the
    // small balls go to the other player's box.
    table->m_iPlayerIndexOfSmallNumBalls = 1;
    hud->RefreshPlayerBallInfo();
    // Chosen at the borders: 0 and 8 belong to neither row, 7 ends the small group and 9 begins
    // the large one. Ball 3, potted before there were groups, is dimmed as well.
    for (const int ball : {0, 8, 7, 9})
        hud->SetBallIntoPocket(ball);
    EXPECT_THAT(Row("Other_Info"), ElementsAre(1, 2, -3, 4, 5, 6, -7));
    EXPECT_THAT(Row("Self_Info"), ElementsAre(-9, 10, 11, 12, 13, 14, 15));

    hud->Show();
    EXPECT_THAT(Row("Self_Info"), IsEmpty());
}

TEST_F(EightBallHud, ButtonsTellTheControllerButMenuAndSpinWaitForTheGuideToEnd) {
    hud->Show();
    hud->ShowShootControll(true);
    {
        // The buttons are held back for as long as this object lives, that is, until the block
        // ends.
        Guide guide;
        for (const char* button : {"Btn_GameSet", "Btn_SetBallSide"})
            Tap(button);
        EXPECT_FALSE(hud->IsMainMenuShow());
        Tap("Btn_Chat");
    }
    Tap("Btn_SetBallSide");
    for (const char* entry : {"Btn_Set", "Btn_Rule", "Btn_Back"})
        TapMenuEntry(entry);
    EXPECT_THAT(bus->messages,
                ElementsAre("onClick_chat", "onClick_ballSide", "onClick_set", "onClick_rule", "onClick_quit main_ui"));
}

TEST_F(EightBallHud, TheGuideSeesOnlyTheControlsAndAGameBringsTheRestBack) {
    const auto rest = {"Btn_GameSet", "Btn_Chat", "BasePoint", "Self_Info", "Other_Info"};
    hud->ShowByGuideStep(3);
    EXPECT_TRUE(IsShown("Power"));
    EXPECT_TRUE(std::ranges::none_of(rest, IsShown));
    hud->Hide();
    hud->Show();
    EXPECT_TRUE(std::ranges::all_of(rest, IsShown));
}

TEST_F(EightBallHud, TheClockBeepsSixTimesAndRaisesOneTimeOut) {
    hud->Show();
    // 40 seconds left of a turn of 7 are cut down to 7.
    hud->SetPlayerTimer(1, 40, 7, true);
    EXPECT_EQ(Shown("Timer").Position(), Shown("Self_Info").Position());
    std::string shown;
    // Writes down each second and a mark for each sound heard before the next. The limit of 20
    // characters ends the loop if the timer should not go away.
    while (IsShown("Timer") && shown.size() < 20) {
        shown += TextOf("TextNum");
        const int seconds = hud->GetLeftSendTime();
        ASSERT_TRUE(RunUntil([&] { return hud->GetLeftSendTime() != seconds; }, 1.05));
        shown += std::string(TakeSounds(), '!');
    }
    RunSeconds(3);
    EXPECT_EQ(shown, "76!5!4!3!2!1!");
    EXPECT_THAT(bus->messages, ElementsAre("player_time_end"));
}

TEST_F(EightBallHud, TheOpponentsClockResumesInMidTurnAndCanEndSilently) {
    hud->Show();
    // Three seconds of twelve are left, so the ring is a quarter full.
    hud->SetPlayerTimer(0, 3, 12, false);
    EXPECT_EQ(Shown("Timer").Position(), Shown("Other_Info").Position());
    EXPECT_NEAR(Shown("Ring").GetComponent<Image>()->GetFillAmount(), 0.25f, 1e-4);
    hud->SetNeedAutoSendTimeOut(false);
    RunSeconds(5);
    EXPECT_EQ(TextOf("TextNum"), "0");

    hud->SetPlayerTimer(0, 0, 12, false);
    RunSeconds(2);
    EXPECT_FALSE(IsShown("Timer"));
    EXPECT_THAT(bus->messages, IsEmpty());

    // Nothing has switched the time-out message on again since it was turned off, so a new timer
    // with time left must do so itself.
    hud->SetPlayerTimer(0, 1, 12, false);
    RunSeconds(2);
    EXPECT_THAT(bus->messages, ElementsAre("player_time_end"));
}

TEST_F(EightBallHud, TheWheelFollowsTheAimingSpeedWithinItsLimits) {
    hud->ShowByGuideStep(5);
    Shown("MiaoZhunQi_mask").GetComponent<StickSmallController>()->Set3DStick(&stick);
    // The drag turns the stick by half a degree per unit of the setting: 1.5 gives 0.75. The
    // limits show in the other two, where 5 acts like 2 and 0.1 like 0.5.
    for (const auto& [setting, degrees] : {std::pair(1.5f, -0.75f), {5, -1}, {0.1f, -0.25f}}) {
        Preferences::SetFloat("bld_set_sensitivitas", setting);
        stick.angle = 0;
        Drag("MiaoZhunQi_mask", {0, 180});
        EXPECT_NEAR(stick.angle, degrees, 1e-4);
    }
}

} // namespace
} // namespace billiards::hud_test
