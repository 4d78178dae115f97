/*
 * Plays the beginner's guide as a user would and checks how it hands over to a real match. The
 * Guide fixture launches the game at a saved step; the tour then walks through the pages by finger
 * on several screen sizes, while the other tests probe the resume, permission and skip rules
 * directly. MatchGuide::Allows is the gate for each control, and the saved "guide_step" and
 * "guide_ok" decide whether the guide is due.
 */
#include "eightball/panels/guide/EB_GuideLayer.h"
#include "engine/platform/Preferences.h"
#include "tests/match/support/MatchFixture.h"

namespace billiards {
namespace {

using testing::Each, testing::Field, testing::HasSubstr, testing::Not;

class Guide : public MatchFixture {
public:
    Guide() : MatchFixture("eight-ball") {}

    // The language is set on the server's account before login, and the saved step is written
    // after the launch but before the guide's skip button is awaited.
    void LaunchAt(int savedStep, int language = 1) {
        serverSettings.AccountFor("eight-ball-1").language = language;
        Launch(PlayerLogin());
        Preferences::SetInt("guide_step", savedStep);
        AwaitShown("Button_skip", 120);
        RunSeconds(1);
    }
    void ExpectNetworkStarts() {
        EXPECT_FALSE(EB_GuideLayer::IsShowingGuide());
        Await("a seat", [] { return State().GetTablePlayerNum() > 0; });
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("guide_ok"), 1);
        EXPECT_EQ(Preferences::GetInt("guide_step"), 6);
    }
    void ExpectAFairBreak() {
        UntilNextTurn([&] { SeatOpponent(); });
        Shoot(1);
        ExpectTableAsRefereed();
    }
    /// Drags the stick round the cue ball, from one direction of aim to another, in degrees from the long axis.
    void TurnStick(float from, float to) {
        const auto grip = [](float degrees) {
            const float radians = degrees * std::numbers::pi_v<float> / 180;
            // The grip lies 0.4 units behind the cue ball, opposite to the aim. At 0 degrees that
            // is straight back along the long axis.
            return ScreenPointOf(PositionOf(kCueBallId) - Vector3(std::cos(radians), 0, std::sin(radians)) * 0.4f);
        };
        Drag(grip(from), grip(to));
    }
    static bool Offer(std::string_view control, std::string_view event, float value = 0) {
        return MatchGuide::Allows(control, event, value);
    }
};

struct GuideScreen {
    PixelSize size;
    int language = 1;
};

class GuideTour : public Guide, public testing::WithParamInterface<GuideScreen> {
public:
    void Look(std::string_view page) {
        AwaitShown(page);
        RunSeconds(1.6);
        KeepPicture(fmt::format("guide-{}-{}-{}", GetParam().size.width, ++m_pictures, page));
    }

private:
    int m_pictures = 0;
};

TEST_P(GuideTour, AFingerPotsBothPracticeBallsAndThenPlaysAMatch) {
    Screen::SetSize(GetParam().size);
    LaunchAt(1, GetParam().language);
    Look("1_introduce");
    Tap("1_introduce/BG/Btn_next");
    Look("2_touch_ball");
    EXPECT_LT((Finger::PointOf(Shown("Btn_ClickBall")) - ScreenPointOf(PositionOf(1))).Length(), 3);
    Tap("Btn_ClickBall");

    Look("3_power");
    // A pull of 0.1 is too weak: it brings up a hint and leaves the page waiting for the stronger
    // one.
    PullAndRelease(0.1f);
    EXPECT_TRUE(ShowsGameText(19));
    PullAndRelease(0.5f);

    Look("4_stick_move");
    // Turning from 45 to 60 degrees is the wrong way and brings a hint. The page gives way to
    // repeated 4-degree turns the other way, capped at 40 so that a failure cannot hang the test.
    TurnStick(45, 60);
    EXPECT_TRUE(ShowsGameText(21));
    for (int nudge = 0; nudge < 40 && IsShown("4_stick_move"); ++nudge)
        TurnStick(45, 41);

    Look("5_angle");
    const auto slope = [] {
        const Vector3 path = PhysicsManager::Instance()->GetAimHitInfo().v3HitBallDir;
        return path.z / path.x;
    };
    // Steers by feedback: each drag moves the aim towards a slope of 0.38 until the guide shows
    // its approval text, for at most 200 drags.
    for (int nudge = 0; nudge < 200 && !ShowsGameText(23); ++nudge)
        Drag("MainUI/ShootControl/MiaoZhunQi_mask", {0, slope() > 0.38f ? 30.f : -30.f}, 0.1f);
    EXPECT_FALSE(IsShown("AimGuideLine"));
    Look("5_angle");
    PullAndRelease(0.5f);

    Look("6_ending");
    EXPECT_NE(Table().Shot().IntoPocketMask() & 2, 0);
    // Both practice shots must have been played offline; the connection comes only after the last
    // page.
    EXPECT_EQ(wire.connections, 0);
    EXPECT_THAT(log.Entries(), Each(Field(&LogEntry::message, Not(HasSubstr("InsideMsgUtil")))))
        << "A pot was announced";
    Tap("6_ending/BG/Btn_next");
    ExpectNetworkStarts();
    ExpectAFairBreak();
}

// The width names each case, so the widths must differ: test names within a suite have to be
// unique.
INSTANTIATE_TEST_SUITE_P(Screens, GuideTour,
                         testing::Values(GuideScreen{{1280, 720}}, GuideScreen{{1560, 720}, 0},
                                         GuideScreen{{1024, 768}}),
                         [](const auto& screen) { return std::to_string(screen.param.size.width); });

TEST_F(Guide, IsDueUntilItsLastPageWasReached) {
    const struct {
        int completed, step;
        // The guide is due while it is not marked complete and the step is below 6. Odd values
        // follow the same rule: -3 is due, 99 is not.
        bool due;
    } cases[] = {{0, -3, true}, {0, 5, true}, {0, 6, false}, {0, 99, false}, {1, 1, false}};
    for (const auto& [completed, step, due] : cases) {
        Preferences::SetInt("guide_ok", completed);
        Preferences::SetInt("guide_step", step);
        EXPECT_EQ(EB_GuideLayer::IsNeedShowGuide(), due) << completed << ' ' << step;
    }
}

TEST_F(Guide, ResumesAtTheStickAndAllowsOnlyWhatThePageTeaches) {
    LaunchAt(5);
    EXPECT_FALSE(Offer("power", "pointer_down"));
    EXPECT_FALSE(Offer("wheel", "pointer_down"));
    Tap("4_stick_move/bg/Btn_next");
    RunFrames(2);
    EXPECT_FALSE(Offer("stick", "pointer_down"));

    for (const Vector3 path :
         {Vector3(1, 0, 0.44f), Vector3(1, 0, 0.32f), Vector3(-1, 0, -0.38f), Vector3(1, 0, 0.4373f)}) {
        // Checked at the top of each round, so it proves that the previous direction did not
        // unlock the shot. Slopes 0.44 and 0.32 fall outside the accepted window. (-1, -0.38) has
        // a fitting ratio but points the opposite way, so dividing z by x is not enough. Only
        // 0.4373 passes, which closes the wheel after the loop.
        EXPECT_FALSE(Offer("power", "pointer_down"));
        EXPECT_TRUE(Offer("wheel", "pointer_down"));
        AimHitInfo aim;
        aim.iAimHitType = AimHitInfo::kBall;
        aim.v3HitBallDir = path;
        PhysicsManager::Instance()->SetAimHitInfo(aim);
        Offer("wheel", "pointer_up");
    }
    EXPECT_FALSE(Offer("wheel", "pointer_down"));
    // On this page a pull of 0.3 is still refused and 0.31 is enough.
    EXPECT_FALSE(Offer("power", "pointer_up", 0.3f));
    EXPECT_TRUE(Offer("power", "pointer_up", 0.31f));
}

TEST_F(Guide, SkippedInTheMiddleOfAShotLeavesACleanTable) {
    LaunchAt(1);
    Tap("1_introduce/BG/Btn_next");
    Tap("Btn_ClickBall");
    EXPECT_FALSE(Offer("power", "pointer_up", 0.2f));
    PullAndRelease(0.3f);
    // Half a second in, the shot is still under way and its page still up. Skipping now must leave
    // nothing of the practice behind, or the match's opening break would differ from the
    // referee's.
    RunSeconds(0.5);
    ASSERT_TRUE(IsShown("3_power"));
    Tap("Button_skip");
    ExpectNetworkStarts();
    ExpectAFairBreak();
}

} // namespace
} // namespace billiards
