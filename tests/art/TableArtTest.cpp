/*
 * Compares the generated mesh of a table with its physics and its plan, for both kinds of table.
 * One test aims balls from near the pockets and looks up the mesh on either side of the point
 * where each bounces or drops; the other samples the whole frame for gaps. Both rest on HeightAt,
 * which looks straight down on the mesh.
 */
#include "physics/PhysicsTable.h"
#include "physics/shot/Aim.h"
#include "tools/art/table/TableMesh.h"
#include "tools/art/table/TablePlan.h"

#include <gtest/gtest.h>

#include <optional>

namespace art {
namespace {

using namespace billiards;

/// Under half a pixel of the top view.
constexpr float kTolerance = 0.001f;

/// The height of the surface that is seen at a point from above.
std::optional<float> HeightAt(const MeshData& mesh, Vector2 point) {
    // Stays empty if no upward-facing triangle covers the point. Where several do, the highest
    // wins.
    std::optional<float> height;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k % 3]]; };
        // Tests the edge from corner k to the next, wrapping from 2 to 0. Points on an edge count
        // as covered, so no gap appears between neighbours; a triangle wound the other way covers
        // nothing inside it.
        const auto within = [&](std::size_t k) {
            return Cross(corner(k + 1).position.XZ() - corner(k).position.XZ(), point - corner(k).position.XZ()) <= 0;
        };
        if (corner(0).normal == Vector3::Up() && within(0) && within(1) && within(2))
            height = std::max(height.value_or(-1), corner(0).position.y);
    }
    return height;
}

class TableArt : public testing::TestWithParam<const char*> {
protected:
    static MeshData Build(const char* name) {
        Data settings = Data::Object();
        settings.Set("table", name);
        settings.Set("floor", -1);
        return GenerateTable(settings);
    }

    const TablePlan m_plan = TablePlan::Named(GetParam());
    const MeshData m_mesh = Build(GetParam());
};

TEST_P(TableArt, BallsBounceAndDropWhereTheyAreSeenTo) {
    const PhysicsTable table(m_plan.measures.kind);
    int bounces = 0, drops = 0;
    for (const Circle pocket : m_plan.pockets) {
        // A quarter of the way from the pocket to the middle, so that many directions meet the
        // jaws.
        const Vector2 start = Mix(pocket.centre, m_plan.play.Center(), 0.25f);
        // Gives 720 directions, from 0.25 to 359.75 degrees, none exactly along an axis.
        for (float degrees = 0.25f; degrees < 360; degrees += 0.5f) {
            SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.y << " at " << degrees);
            const Vector3 direction = Quaternion::AngleAxis(degrees, Vector3::Up()) * Vector3::Forward();
            const AimHitInfo aim =
                PredictAim(table, {start.x, m_plan.measures.BallHeight(), start.y}, direction, 6).info;
            const Vector2 centre = aim.ptAimHitCenter.XZ();
            if (aim.iAimHitType == AimHitInfo::kCushion) {
                // The change of direction points away from the cushion: arriving along (0, 1) and
                // leaving along (0, -1) gives (0, -1). One radius against it from the centre lies
                // the point of contact.
                const Vector2 normal = (aim.v3AimWhiteBallRefectDir - direction).XZ().Normalized();
                const Vector2 touch = centre - normal * m_plan.measures.ballRadius;
                // Just before the contact the surface may be the cloth at 0 or lower, and just
                // behind it must be the plan's height.
                ASSERT_LE(HeightAt(m_mesh, touch + normal * kTolerance).value(), 0);
                ASSERT_EQ(HeightAt(m_mesh, touch - normal * kTolerance), m_plan.height);
                ++bounces;
            } else if (aim.iAimHitType == AimHitInfo::kNothing) {
                const Vector2 inward = (m_plan.NearestPocket(centre).centre - centre).Normalized();
                // The centre should stop right at the edge of the drop: still cloth on the near
                // side, lower towards the pocket.
                ASSERT_EQ(HeightAt(m_mesh, centre - inward * kTolerance), 0);
                ASSERT_LT(HeightAt(m_mesh, centre + inward * kTolerance).value(), 0);
                ++drops;
            }
        }
    }
    // Other kinds of hit are passed over, so without these counts the test could succeed with
    // nothing compared.
    EXPECT_GT(bounces, 1000);
    EXPECT_GT(drops, 50);
}

TEST_P(TableArt, TheFloorShowsThroughNowhere) {
    const float step = m_plan.frame.height / 97;
    for (float x = m_plan.frame.x; x < m_plan.frame.Max().x; x += step) {
        for (float z = m_plan.frame.y; z < m_plan.frame.Max().y; z += step) {
            // The distance is negative inside the rounded outline, so samples beyond the corners
            // or on the very edge are exempt.
            const bool onTable = DistanceToRect({x, z}, m_plan.frame, m_plan.cornerRadius) < -kTolerance;
            ASSERT_TRUE(!onTable || HeightAt(m_mesh, {x, z})) << x << ", " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, TableArt, testing::Values("pool", "snooker"));

} // namespace
} // namespace art
