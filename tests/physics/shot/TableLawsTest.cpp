// The figures of the physics report, held: each table against the textbook, and each table's own cushion and cloth.
#include "tools/physics/laws/TableLaws.h"
#include "tests/physics/TableTesting.h"

#include <functional>

namespace billiards {
namespace {

using TableLaws = testing::TestWithParam<TableKind>;
ON_BOTH_TABLES(TableLaws);

std::string Describe(const laws::Figure& figure) {
    return fmt::format("{}, {}: textbook {}, measured {}, allowed {} to {}", figure.law, figure.condition,
                       figure.textbook, figure.measured, figure.low, figure.high);
}

TEST_P(TableLaws, HoldAgainstTheTextbook) {
    for (const laws::Figure& figure : laws::MeasureTable(GetParam(), TableTuning::For(GetParam()), 100))
        EXPECT_TRUE(figure.Holds()) << Describe(figure);
}

/// A table put wrong on purpose, and the law that must catch it.
struct WrongTable {
    std::string_view name;
    std::function<void(TableTuning&)> spoil;
    std::string_view law;
};

const std::array kWrongTables{
    WrongTable{
        "a cushion as lively at any speed",
        [](TableTuning& tuning) { tuning.cushionMaterial.bounceCurve = {.slow = 0.80f, .fast = 0.78f, .fall = 4}; },
        "cushion restitution"},
    WrongTable{"side spin that dies ten times as fast",
               [](TableTuning& tuning) { tuning.clothMaterial.spinningResistance *= 10; }, "side spin decay"},
};

TEST_P(TableLaws, AWrongTableFailsTheReport) {
    for (const WrongTable& wrong : kWrongTables) {
        SCOPED_TRACE(wrong.name);
        TableTuning tuning = TableTuning::For(GetParam());
        wrong.spoil(tuning);
        std::vector<std::string> failed;
        for (const laws::Figure& figure : laws::MeasureTable(GetParam(), tuning, 0)) {
            if (!figure.Holds())
                failed.push_back(figure.law);
        }
        EXPECT_THAT(failed, testing::Contains(wrong.law));
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
        EXPECT_EQ(laws::PrintReport({{GetParam(), tuning}}, 0, out.get()), 1);
    }
}

/// How one table's cushion and cloth play, so that tuning the other cannot change it unseen.
struct Play {
    TableKind kind;
    /// The cushion's restitution at 0.5, 2 and 8 m/s.
    std::array<float, 3> restitution;
    /// Rolling in at 1.5 m/s, the share of the speed at which a ball rolls away from a cushion again.
    float follow;
    /// From a rolling start at 1 m/s, in metres.
    float roll;
    /// Of side on a ball that rolls at 1 m/s, in rad/s every second.
    float sideSpinDecay;
    /// A stun cut of 30 degrees at 2 m/s.
    float throwDegrees;
    /// The cue ball's heading after a draw shot that cuts a ball at 45 degrees, at 1 m/s.
    float drawHeading;
};

constexpr std::array kPlay{
    Play{TableKind::Pool, {0.889f, 0.841f, 0.700f}, 0.326f, 5.09f, 10.99f, 2.66f, 83.90f},
    Play{TableKind::Snooker, {0.889f, 0.841f, 0.700f}, 0.326f, 5.09f, 10.92f, 2.67f, 76.56f},
};

TEST(TablePlay, EachTableKeepsItsOwnCushionAndCloth) {
    for (const Play& play : kPlay) {
        SCOPED_TRACE(NameOf(play.kind));
        const TableTuning& tuning = TableTuning::For(play.kind);
        for (std::size_t i = 0; i < play.restitution.size(); ++i) {
            const laws::CushionImpact impact =
                laws::FollowIntoCushion(play.kind, tuning, std::array{0.5f, 2.0f, 8.0f}[i]);
            EXPECT_NEAR(impact.rebound / impact.incoming, play.restitution[i], 0.005f) << i;
        }
        const laws::CushionImpact follow = laws::FollowIntoCushion(play.kind, tuning, 1.5f);
        EXPECT_NEAR(follow.rolling / follow.incoming, play.follow, 0.005f);
        EXPECT_NEAR(laws::RollDistance(play.kind, tuning, 1), play.roll, 0.02f);
        EXPECT_NEAR(laws::SideSpinDecay(play.kind, tuning, 1, 0.6f), play.sideSpinDecay, 0.05f);
        EXPECT_NEAR(laws::StunCut(play.kind, tuning, 30, 2).throwDegrees, play.throwDegrees, 0.05f);
        EXPECT_NEAR(laws::DrawCut(play.kind, tuning, 45, 1).heading, play.drawHeading, 0.1f);
    }
}

} // namespace
} // namespace billiards
