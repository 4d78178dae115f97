/*
 * Pins down the conventions of the vector, quaternion and matrix code and its behaviour at awkward
 * input. Results are compared with small tolerances, and rotations by the angle between them,
 * since different Euler angles can mean the same rotation.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, AnglesFollowTheLeftHandedConvention) {
    // A turn about y takes z towards x, by sin 30 = 0.5 and cos 30 = 0.866.
    EXPECT_LT(Distance(Quaternion::Euler(0, 30, 0) * Vector3::Forward(), {0.5f, 0, 0.8660254f}), 1e-6f);
    // About z first takes x to y; about x then takes y to z; about y last takes z to x.
    EXPECT_LT(Distance(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()), 1e-6f);
    EXPECT_FLOAT_EQ(SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90);
    EXPECT_EQ(SignedAngle(Vector3(), Vector3::Right(), Vector3::Up()), 0);
    // The cosine of so small an angle rounds to 1 in a float, so an arc cosine would give 0.
    EXPECT_NEAR(Angle(Vector3::Forward(), Quaternion::Euler(0, 0.01f, 0) * Vector3::Forward()), 0.01f, 1e-5f);
}

TEST(Math, EulerAnglesAndLookRotationGiveTheSameRotationBack) {
    Random random(1);
    for (int i = 0; i < 3000; ++i) {
        // Every fourth round has a random pitch. At 90 and -90 yaw and roll turn about the same
        // axis, and 89.99 lies just beside that.
        const float pitches[] = {random.Range(-180.f, 180.f), 90, -90, 89.99f};
        const auto rotation = Quaternion::Euler(pitches[i % 4], random.Range(0.f, 360.f), random.Range(0.f, 360.f));
        ASSERT_LT(Angle(Quaternion::Euler(rotation.EulerAngles()), rotation), 1e-3f) << i;
        ASSERT_LT(Angle(Quaternion::LookRotation(rotation * Vector3::Forward(), rotation * Vector3::Up()), rotation),
                  1e-3f);
    }
}

TEST(Math, InverseUndoesAMirroredTransformAndSurvivesAZeroScale) {
    const Matrix4 matrix = Matrix4::Compose({1, 2, 3}, Quaternion::Euler(10, 20, 30), {-2, 0.5f, 3});
    EXPECT_LT(Distance(matrix.AffineInverse().TransformPoint(matrix.TransformPoint({4, 5, 6})), {4, 5, 6}), 1e-5f);
    // A zero scale has no inverse; the result need only be free of infinities and NaN.
    EXPECT_TRUE(Matrix4::Compose({1, 2, 3}, {}, {}).AffineInverse().TransformPoint({1, 1, 1}).IsFinite());
}

} // namespace
} // namespace engine
