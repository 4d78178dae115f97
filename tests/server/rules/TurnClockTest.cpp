/*
 * Checks when a turn runs out and how many seconds are shown, by passing made-up moments to the
 * clock instead of waiting. Announce opens the turn and Start begins the count; the last argument
 * of HasRunOut tells whether the shooter is present.
 */
#include "standins/server/table/TurnClock.h"

#include <gtest/gtest.h>

namespace billiards::server {
namespace {

using namespace std::chrono_literals;

constexpr TurnClock::Time kAnnounced{1h};

TEST(TurnClock, RunsFromTheFirstReportOrTheEndOfTheReplayAllowance) {
    const TurnSettings settings{.seconds = 30, .replayAllowance = 20s, .grace = 10s};
    TurnClock clock(settings);
    clock.Announce(kAnnounced);
    EXPECT_EQ(clock.SecondsLeft(kAnnounced + 1s), 30);
    // Without a report the limit is 20 of allowance, 30 of turn and 10 of grace, 60 seconds in
    // all.
    EXPECT_FALSE(clock.HasRunOut(kAnnounced + 59s, true));
    EXPECT_TRUE(clock.HasRunOut(kAnnounced + 60s, true));

    clock.Start(kAnnounced + 5s);
    // The second start must not move the first: 17 - 5 = 12 seconds are used, which leaves 18.
    clock.Start(kAnnounced + 15s);
    EXPECT_EQ(clock.SecondsLeft(kAnnounced + 17s), 18);
    // Subtraction would give 1 here, but the clock shows no less than 5.
    EXPECT_EQ(clock.SecondsLeft(kAnnounced + 34s), 5);
    EXPECT_FALSE(clock.HasRunOut(kAnnounced + 44s, true));
    EXPECT_TRUE(clock.HasRunOut(kAnnounced + 45s, true));
}

TEST(TurnClock, SpeedShortensOnlyTheWaitForAnAbsentShooter) {
    const TurnSettings settings{.seconds = 30, .speed = 10};
    TurnClock clock(settings);
    clock.Announce(kAnnounced);
    clock.Start(kAnnounced);
    EXPECT_FALSE(clock.HasRunOut(kAnnounced + 2900ms, false));
    // An absent shooter waits 30 / 10 = 3 seconds.
    EXPECT_TRUE(clock.HasRunOut(kAnnounced + 3s, false));
    EXPECT_FALSE(clock.HasRunOut(kAnnounced + 29s, true));
}

TEST(TurnClock, AtLessThanRealTimeEveryShooterHasTheTurnAsTheClientsCountIt) {
    const TurnSettings settings{.seconds = 30, .speed = 0.5, .replayAllowance = 20s, .grace = 10s};
    TurnClock clock(settings);
    clock.Announce(kAnnounced);
    clock.Start(kAnnounced);
    // At half speed 20 real seconds count as 10. The turn lasts 60, and a present shooter's grace
    // stretches to 20 more.
    EXPECT_EQ(clock.SecondsLeft(kAnnounced + 20s), 20);
    EXPECT_FALSE(clock.HasRunOut(kAnnounced + 59s, false));
    EXPECT_TRUE(clock.HasRunOut(kAnnounced + 60s, false));
    EXPECT_FALSE(clock.HasRunOut(kAnnounced + 79s, true));
    EXPECT_TRUE(clock.HasRunOut(kAnnounced + 80s, true));
}

} // namespace
} // namespace billiards::server
