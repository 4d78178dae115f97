/*
 * Plays long runs of seeded random shots and checks after each that no law of the table was
 * broken. After each step an inspector looks at the balls and keeps the worst overlap, energy gain
 * and overshoot at a pocket, which the test compares with tight limits. It has to be told of the
 * blow after the shot starts and before the first step, because gains are measured against that
 * energy. A second suite replays one seeded game and demands equal bytes.
 */
#include "engine/core/Random.h"
#include "foundation/wire/DataPackDefault.h"
#include "tests/physics/TableTesting.h"

namespace billiards {
namespace {

// 2,000 shots a table, in shards that can run side by side.
constexpr int kShardCount = 4;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Sanitizers slow the code down, so each shard plays a single game here.
constexpr int kShotCount = 20;
#else
constexpr int kShotCount = 500;
#endif
constexpr int kShotsPerGame = 20;
// Room taken by the rest of the frame, to be added to the payload when it is held against the
// limit.
constexpr std::size_t kReportHeadSize = 36;

/// The worst that any step of any shot has shown.
class Inspector {
public:
    // In metres, the deepest that a moved ball has sunk into another ball or a cushion.
    float overlap = 0;
    /// As a share of the energy of the blow.
    float energyGain = 0;
    /// How far a potted ball's centre got beyond the rim of its pocket.
    float beyondRim = 0;

    // Each cushion gives three faces, the nose and the start of both jaws. All run from left to
    // right, because the side of play is told by the sign of a cross product with that direction.
    explicit Inspector(const PhysicsTable& table) : m_table(table) {
        for (const CushionMeasures& cushion : table.Measures().cushions) {
            m_faces.push_back({Flat(cushion.LeftEnd()), Flat(cushion.RightEnd())});
            m_faces.push_back({Flat(cushion.OnLeftJaw(0.3f)), Flat(cushion.LeftEnd())});
            m_faces.push_back({Flat(cushion.RightEnd()), Flat(cushion.OnRightJaw(0.3f))});
        }
    }

    // Call it after StartShot, when the balls already have the energy of the blow. Copying the
    // positions makes every ball count as unmoved until the first step.
    void BeginShot() {
        Look(false);
        m_blowEnergy = m_energy;
        m_last = m_now;
    }

    /// Balls can be put inside each other by the forced contact, and its energy is not its own.
    void AfterStep(bool forced) {
        // Look overwrites the energy, so the old value is saved first. A forced step still
        // refreshes energy and positions, so the next step is compared with the state after it.
        const float before = m_energy;
        Look(!forced);
        if (!forced)
            energyGain = std::max(energyGain, (m_energy - before) / m_blowEnergy);
        m_last = m_now;
    }

private:
    struct Face {
        Vector2 from, to;
    };

    // The table's z becomes y here, which is why y is later compared with minZ and maxZ.
    static Vector2 Flat(TablePoint point) { return {point.x, point.z}; }

    void Look(bool measure) {
        const TableMeasures& measures = m_table.Measures();
        const float r = measures.ballRadius;
        m_energy = 0;
        for (const BallListener& ball : m_table.Balls()) {
            const BodyMotion motion = ball.Body().Motion();
            const Vector2 at = motion.position.XZ();
            // Empty for a ball that is potted or taken off, which keeps it out of the overlap
            // checks and the energy sum. A ball that falls can therefore only lower the energy,
            // never fake a gain.
            m_now[ball.ID()] = ball.HitPocketId() == BallListener::kOnTable ? std::optional(at) : std::nullopt;
            if (m_now[ball.ID()])
                m_energy += motion.velocity.SqrLength() + 0.4f * r * r * motion.angularVelocity.SqrLength();
            else if (ball.Body().IsActive())
                InspectPotted(measures.pockets[ball.HitPocketId()], motion.position);
        }
        // Only balls that moved in this step are measured. Balls at rest cannot have made a new
        // overlap.
        for (int id = 0; measure && id < measures.ballCount; ++id) {
            if (m_now[id] && m_now[id] != m_last[id])
                InspectMoved(id, r);
        }
    }

    void InspectPotted(const PocketMeasures& pocket, Vector3 position) {
        // Negative while the centre is inside the rim, so the maximum stays 0 until a ball gets
        // past it.
        beyondRim = std::max(beyondRim, Distance(position.XZ(), Flat(pocket.centre)) - pocket.radius);
    }

    void InspectMoved(int id, float r) {
        // The caller has checked that the ball is in play, so the optional holds a value.
        const Vector2 at = *m_now[id];
        for (std::size_t other = 0; other < m_now.size(); ++other) {
            // Comparing squares first spares pairs that are apart the root.
            if (m_now[other] && other != std::size_t(id) && (at - *m_now[other]).SqrLength() < 4 * r * r)
                overlap = std::max(overlap, 2 * r - Distance(at, *m_now[other]));
        }
        const TableArea& bed = m_table.Measures().freeBed;
        // Inside the free bed no cushion is within reach, so the faces are skipped.
        if (at.x > bed.minX && at.x < bed.maxX && at.y > bed.minZ && at.y < bed.maxZ)
            return;
        // Seen from a ball that is still in play, the nearest face is one that faces it.
        float nearest = 1e9f;
        bool inFront = false;
        for (const auto& [from, to] : m_faces) {
            const Vector2 along = to - from;
            const float distance = Distance(at, Lerp(from, to, Dot(at - from, along) / along.SqrLength()));
            // Near a corner two faces can be equally close, and one may be seen from behind.
            // Within a millionth of a metre they count as a tie, and a tie is in front if either
            // face says so, whatever their order.
            if (distance < nearest + 1e-6f)
                inFront = Cross(along, at - from) > 0 || (inFront && distance > nearest - 1e-6f);
            nearest = std::min(nearest, distance);
        }
        // With a radius of 30 mm, a centre 29 mm in front of the face is 1 mm too deep. A centre 1
        // mm behind it has gone through and counts as 31 mm.
        overlap = std::max(overlap, r - (inFront ? nearest : -nearest));
    }

    const PhysicsTable& m_table;
    std::vector<Face> m_faces;
    // Indexed by ball ID, so the IDs have to stay within 0 to 16.
    std::array<std::optional<Vector2>, 17> m_now, m_last;
    float m_energy = 0, m_blowEnergy = 0;
};

/// Every other shot is aimed to touch a ball, and every game opens at full power.
Impulse RandomBlow(PhysicsTable& table, Random& random, bool opening) {
    Vector3 direction = Heading(random.Range(0.0f, 360.0f));
    const BallListener& target = *table.GetBallByID(opening ? 1 : random.Range(1, table.Measures().ballCount));
    // Aims the cue ball's centre at a point two radii from the target's centre, in the random
    // direction, which is where the two would touch. Anything between a full hit and a graze can
    // come of it.
    if (target.IsOnTable() && (opening || random.Value() < 0.5f))
        direction = target.Position() + direction * (2 * table.Measures().ballRadius) - table.CueBall().Position();
    // About one shot in five sets no new aim.
    if (random.Value() < 0.8f)
        Aim(table, direction);
    // Braces evaluate from left to right, so the two draws keep their order and a seed gives the
    // same shot with any compiler.
    const SpinPoint spin{random.Range(0.0f, 0.6f), random.Range(0.0f, 360.0f)};
    // Whatever is drawn above 1 is cut to 1, so about one shot in six is played at full power.
    return StrikeCueBall(table, direction, spin, opening ? 1 : std::min(random.Range(0.03f, 1.2f), 1.0f));
}

using RandomShots = testing::TestWithParam<std::tuple<TableKind, int>>;
INSTANTIATE_TEST_SUITE_P(, RandomShots,
                         testing::Combine(testing::Values(TableKind::Pool, TableKind::Snooker),
                                          testing::Range(0, kShardCount)),
                         [](const auto& info) {
                             // The shard number is also the seed, so a failing name such as Pool2
                             // tells which run to repeat.
                             return NameOf(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param));
                         });

TEST_P(RandomShots, KeepTheLawsOfTheTable) {
    const auto [kind, seed] = GetParam();
    PhysicsTable table(kind);
    Random random(seed);
    Inspector inspector(table);
    ShotSimulation& shot = table.Shot();
    float longest = 0;
    std::size_t largestStream = 0;
    int potted = 0;
    for (int number = 0; number < kShotCount; ++number) {
        SCOPED_TRACE(number);
        const bool opening = number % kShotsPerGame == 0;
        if (opening)
            table.Placement().Rack();
        ASSERT_TRUE(table.Placement().PrepareTurn(false, false));
        shot.StartShot(RandomBlow(table, random, opening));
        inspector.BeginShot();
        while (shot.InMove()) {
            // Read before the step, because the step that makes the forced contact may already
            // leave this phase.
            const bool crossing = shot.Phase() == StateOfOneShootSimulate::OSS_FIRST_HITING;
            shot.Step();
            inspector.AfterStep(crossing);
        }

        // The worst values are kept for the whole run. Checking them after every shot makes the
        // trace name the first shot that broke a limit.
        ASSERT_LT(inspector.overlap, 1e-5f);
        ASSERT_LT(inspector.energyGain, 1e-6f) << "more than single precision can blur";
        ASSERT_LT(inspector.beyondRim, 2 * PhysicsTable::kSensorMargin);
        longest = std::max(longest, shot.MoveTime());
        potted += std::popcount(shot.IntoPocketMask());
        for (const BallListener& ball : table.Balls()) {
            // The shift binds tighter than the &, so this tests the ball's own bit. A potted ball
            // must have come to the pocket bottom by the time the shot ends.
            if (shot.IntoPocketMask() >> ball.ID() & 1) {
                ASSERT_EQ(ball.GetMoveInfos().back().iState, HitState::kPocketBottom) << ball.ID() << " is stuck";
            }
        }
        const ShotPayload payload = shot.Payload();
        const std::size_t streamSize = payload.WriteStream().size();
        largestStream = std::max(largestStream, streamSize);
        // Compressing is slow, and a stream of half a frame cannot grow to a whole one.
        if (streamSize > DataPackDefault::kMaxPayloadSize / 2) {
            ASSERT_LE(kReportHeadSize + payload.Write(kReportHeadSize).size(), DataPackDefault::kMaxPayloadSize);
        }
    }
    EXPECT_LT(longest, 12);
    // At 500 shots this asks for 25 potted balls, cue balls included. Without it, the pocket
    // checks could pass by never being reached.
    EXPECT_GE(potted, kShotCount / 20) << "the pockets were hardly tried";
    RecordProperty("worst",
                   fmt::format("overlap {} m, energy gain {}, beyond the rim {} m, {} s, stream {} bytes, {} potted",
                               inspector.overlap, inspector.energyGain, inspector.beyondRim, longest, largestStream,
                               potted));
}

using SameShots = BothTables;
ON_BOTH_TABLES(SameShots);

TEST_P(SameShots, GiveTheSameBytes) {
    // Racks the balls and seeds the generator anew, so two games can differ only through state
    // that the table kept or through the simulation itself.
    const auto game = [](PhysicsTable& on) {
        Random random(9);
        on.Placement().Rack();
        std::vector<Bytes> reports;
        for (int number = 0; number < 4; ++number) {
            on.Placement().PrepareTurn(false, false);
            on.Shot().Play(RandomBlow(on, random, number == 0));
            reports.push_back(on.Shot().Payload().Write(kReportHeadSize));
        }
        return reports;
    };
    const std::vector<Bytes> first = game(table);
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole reports.
    EXPECT_TRUE(game(table) == first) << "on the same table";
    PhysicsTable other(GetParam());
    EXPECT_TRUE(game(other) == first) << "on another";
}

} // namespace
} // namespace billiards
