/*
 * Sends the server altered reports of a shot and checks that each costs the shooter the
 * connection, while the watcher keeps the seat and receives no report. Each row of the table gives
 * the shot, a change to the decoded report and the text that the "dropped" line of the journal
 * must contain. The parameterised test has the fixture build an honest report, decodes it, applies
 * the change and sends it encoded again. A second fixture covers reports that are only ignored.
 * Both tests first read the start and turn messages, because a client reads strictly in order.
 */
#include "eightball/protocol/wire/EB_Messages.h"
#include "tests/server/flows/ServerFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace billiards::server {
namespace {

// Balls 1 to 15 without the 8, so potting them all leaves the cue ball and the 8 on the table.
constexpr BallSet kFourteen = BallRange(1, 7) | BallRange(9, 15);

/// An honest report of the break, changed by a lying shooter.
struct Forgery {
    const char* name;
    Shot shot;
    std::function<void(ShotReport&)> change;
    /// What the journal must say of it.
    const char* fault;
    /// An honest shot that the liar plays first, if any.
    std::optional<Shot> before;
};

void PrintTo(const Forgery& forgery, std::ostream* out) {
    *out << forgery.name;
}

// Sets the last keyframe together with the final pose; otherwise the report would also disagree
// with its own keyframes, which is a different fault. The ball needs at least one record, since
// back() is undefined on an empty list.
void MoveBall(ShotReport& report, int id, const BallPose& pose) {
    report.payload.balls[id].finalPose = report.payload.balls[id].records.back().pose = pose;
}

const Forgery kForgeries[] = {
    {"OffTheBed",
     {1},
     [](ShotReport& report) {
         MoveBall(report, 3, {{0, 571, 32736}});
     },
     "off the bed: ball 3"},
    {"OnTheRail",
     {1},
     [](ShotReport& report) {
         MoveBall(report, 3, {{10000, 571, 10800}});
     },
     "off the bed: ball 3"},
    {"Overlapping",
     {1},
     [](ShotReport& report) { MoveBall(report, 4, report.payload.balls[3].finalPose); },
     "two balls in one place: balls 3 and 4"},
    {"ApartFromItsKeyframes",
     {1},
     [](ShotReport& report) { report.payload.balls[6].finalPose.position.z += 3000; },
     "elsewhere than its last keyframe: ball 6"},
    {"FourteenPotsWithoutKeyframes",
     {1, kFourteen},
     [](ShotReport& report) {
         // The final poses stay off the table. Each of the fourteen then looks like a ball potted
         // in an earlier turn, for which the fixture writes no records either. The fault names
         // ball 1, the lowest of them.
         for (int id = 1; id < 16; ++id) {
             if (kFourteen & Ball(id))
                 report.payload.balls[id].records.clear();
         }
     },
     "no keyframes for a ball in play: ball 1"},
    {"FourteenPotsThatStayAtRest",
     {1, kFourteen},
     [](ShotReport& report) {
         // Keeps only the opening keyframe, so no ball moves. A potted ball still ends off the
         // table, but above its resting x and z.
         for (BallTrajectory& ball : report.payload.balls) {
             ball.records.resize(1);
             if (ball.finalPose.IsOffTable())
                 ball.finalPose = {
                     {ball.records[0].pose.position.x, BallPose::kOffTableY, ball.records[0].pose.position.z}};
         }
     },
     "keyframes leave at rest: ball 1"},
    {"NamingTheOtherSeat", {1}, [](ShotReport& report) { report.head.cTableNumExtra = 2; }, "wrong seat"},
    {"BringingBackAPottedBall",
     {2},
     [](ShotReport& report) { report.payload.balls[1].finalPose.position.y = 571; },
     "puts a ball on the table without keyframes: ball 1",
     Shot{1, Ball(1)}},
};

class ForgedReport : public ServerFixture, public testing::WithParamInterface<Forgery> {};

// The watcher's table would take the forged balls as they are; so the liar goes and the watcher keeps the seat.
TEST_P(ForgedReport, CostsTheShooterTheConnectionAndReachesNoOne) {
    SeatAndReady("eight-ball");
    BothGet<EB_GameStartServerDef>(0xA010);
    BothGet<EB_HitServerDef>(0xA011);
    // Only the last row has such a shot: it pots ball 1 honestly, which keeps seat 0 at the table
    // for the forged one.
    if (const auto& before = GetParam().before) {
        Play(0, *before);
        BothGet<EB_HitServerDef>(0xA011);
    }
    // Without a request the report would be ignored for want of a shot under way, and the
    // connection would stay open.
    RequestShot(0);
    ShotReport report = ShotReport::Read(Report(0, GetParam().shot), kPoolTable);
    GetParam().change(report);
    players[0].SendMessage(0xA015, ShotReport::Write(EB_HitResultInfoDef{report.head}, report.payload));

    players[0].ExpectClosed();
    // Expect throws on any other type, so this also proves that the report was not passed on to
    // the watcher first.
    EXPECT_EQ(players[1].Expect<PlayerLeaveTableNoticeDef>(0xA004).iLeaveState, 1);
    const nlohmann::json line = LastLine("dropped");
    EXPECT_EQ(line["user"], settings.AccountFor("eight-ball-1").userId);
    EXPECT_THAT(line["reason"].get<std::string>(), testing::HasSubstr(GetParam().fault));
    // The count stands at 0 during the break and at 1 after the honest shot; the forged shot must
    // not raise it.
    EXPECT_EQ(LastLine("turn")["shots"], GetParam().before ? 1 : 0);
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Server, ForgedReport, testing::ValuesIn(kForgeries),
                         [](const auto& info) { return std::string(info.param.name); });

class IgnoredReport : public ServerFixture {};

TEST_F(IgnoredReport, FromTheWatcherOrWithNoShotUnderWayLeavesALineAndNothingElse) {
    SeatAndReady("eight-ball");
    BothGet<EB_GameStartServerDef>(0xA010);
    BothGet<EB_HitServerDef>(0xA011);
    const auto expectIgnored = [&](const std::string& login, const char* reason) {
        EXPECT_EQ(LastLine("ignored"), nlohmann::json({{"event", "ignored"},
                                                       {"user", settings.AccountFor(login).userId},
                                                       {"type", "A015"},
                                                       {"reason", reason}}));
    };

    // No shot is under way here either, yet the reason is the watcher, so the sender's seat is
    // judged first.
    players[1].SendMessage(0xA015, Report(1, {1}));
    // The round trip makes sure that the server has handled the report before the journal is read.
    players[1].ExpectNothing();
    expectIgnored("eight-ball-2", "it comes from the watcher");

    players[0].SendMessage(0xA015, Report(0, {1}));
    players[0].ExpectNothing();
    expectIgnored("eight-ball-1", "no shot is under way");

    players[1].ExpectNothing();
    // The ignored reports have not disturbed the game: an honest pot still counts and leaves seat
    // 1 to shoot again.
    Play(0, {1, Ball(1)});
    EXPECT_EQ(BothGet<EB_HitServerDef>(0xA011).cTableNumExtra, 1);
}

} // namespace
} // namespace billiards::server
