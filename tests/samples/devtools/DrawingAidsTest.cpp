/*
 * Lets the drawing aids draw into a recorder and compares the lines and sizes they ask for. The
 * fixture is itself the Gizmos handed to each component; it gathers lines as offsets from the
 * node's middle and keeps the size of the last cube. The node is moved, turned and scaled
 * differently on each axis, so a forgotten or swapped axis changes the numbers.
 */
#include "samples/devtools/DrawingAids.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace billiards::samples {
namespace {

/// Draws the aids of a node whose right axis points along -z and whose forward axis points along +x.
class DrawingAids : public testing::Test, public Gizmos {
protected:
    static constexpr Vector3 kMiddle{10, 0, 0};

    DrawingAids() {
        node->SetPosition(kMiddle);
        node->SetEulerAngles({0, 90, 0});
        node->SetLocalScale({2, 4, 6});
    }

    void SetColor(Color) override {}
    void DrawLine(Vector3 from, Vector3 to) override { lines.emplace_back(from - kMiddle, to - kMiddle); }
    void DrawWireSphere(Vector3, float) override {}
    void DrawSphere(Vector3, float) override {}
    void DrawCube(Vector3, Vector3 size) override { boxSize = size; }

    // Both ends must match in the order drawn, so a line drawn backwards fails. A missing line
    // makes at() throw.
    bool IsLine(std::size_t index, Vector3 from, Vector3 to) const {
        return Distance(lines.at(index).first, from) + Distance(lines.at(index).second, to) < 1e-4f;
    }

    // Declared before the node, so the world exists when Node::Create runs and outlives the
    // handle.
    World world;
    Handle<Node> node = Node::Create("Marked");
    std::vector<std::pair<Vector3, Vector3>> lines;
    Vector3 boxSize;
};

TEST_F(DrawingAids, ACircleHasAsManySegmentsAsAskedForAndNoneBelowOne) {
    const auto circle = node->AddComponent<GizmosCircle>();
    // Four comes last because its lines are looked at below: quarter turns that start on +x and
    // end there again.
    for (const int count : {-3, 0, 12, 4}) {
        lines.clear();
        circle->nodeCounts = count;
        circle->OnDrawGizmosSelected(*this);
        EXPECT_EQ(std::ssize(lines), std::max(count, 0));
    }
    EXPECT_TRUE(IsLine(0, {1, 0, 0}, {0, 0, -1}));
    EXPECT_TRUE(IsLine(3, {0, 0, 1}, {1, 0, 0}));
}

TEST_F(DrawingAids, OutlinesTurnWithTheNodeButThePlateDoesNot) {
    node->AddComponent<GizmosCube>()->OnDrawGizmosSelected(*this);
    ASSERT_EQ(lines.size(), 12u);
    // Half the scales are 1, 2 and 3. The width now lies along z and the depth along x, which puts
    // the corners at (±3, ±2, ±1).
    EXPECT_TRUE(IsLine(0, {3, 2, -1}, {3, 2, 1}));
    EXPECT_TRUE(IsLine(11, {3, -2, -1}, {-3, -2, -1}));

    lines.clear();
    node->AddComponent<GizmosLine>()->OnDrawGizmosSelected(*this);
    EXPECT_TRUE(IsLine(0, {0, 0, -1}, {0, 0, 1}));
    // The second line runs backwards from the middle over the full depth of 6, and backwards is -x
    // here.
    EXPECT_TRUE(IsLine(1, {}, {-6, 0, 0}));

    node->AddComponent<GizmosQuad>()->OnDrawGizmosSelected(*this);
    // The plate takes the x and y scales, 2 and 4, as its world x and z. Turned with the node, the
    // 2 would lie along z.
    EXPECT_EQ(boxSize, Vector3(2, 0, 4));
}

} // namespace
} // namespace billiards::samples
