/*
 * Implements the vector, quaternion and matrix operations that need square roots, trigonometry or
 * special cases. Angles enter and leave in degrees and are turned into radians only around the
 * trigonometric calls. Degenerate input, such as a zero axis or a flat scale, gets a fixed
 * harmless result instead of a division by zero. The rotation functions expect unit quaternions,
 * since Inverse only flips the sign of x, y and z.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

// Mostly compared with squared lengths, where it stands for a length of 1e-15.
constexpr float kTinySquare = 1e-30f;

Quaternion Blend(const Quaternion& a, float weightA, const Quaternion& b, float weightB) {
    // A quaternion and its negative are the same rotation; flipping one weight blends along the
    // shorter arc.
    if (Dot(a, b) < 0)
        weightB = -weightB;
    return Quaternion(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB)
        .Normalized();
}

float PositiveDegrees(double radians) {
    const float degrees = Repeat(static_cast<float>(radians) * kRadToDeg, 360.0f);
    // Rounding can make Repeat return 360 itself: -1e-9 wraps to 360 in single precision, and
    // becomes 0 here.
    return degrees < 360.0f ? degrees : 0.0f;
}

} // namespace

float SignedAngle(Vector2 from, Vector2 to) {
    // Both vectors lie in the z = 0 plane, so their cross product points along z: from (1, 0) to
    // (0, 1) gives +90.
    return SignedAngle(Vector3(from), Vector3(to), Vector3::Forward());
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const float square = onto.SqrLength();
    return square > kTinySquare ? onto * (Dot(v, onto) / square) : Vector3();
}

float Angle(Vector3 from, Vector3 to) {
    if (from.SqrLength() * to.SqrLength() < kTinySquare)
        return 0;
    // Unlike acos, this stays exact for the hundredths of a degree that fine aiming needs.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = degrees * kDegToRad / 2;
    const Vector3 v = axis.Normalized() * std::sin(half);
    // A zero axis would otherwise leave only the cosine in w, which is not a unit quaternion.
    return v == Vector3() ? Quaternion() : Quaternion(v.x, v.y, v.z, std::cos(half));
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (forward.SqrLength() < kTinySquare)
        return {};
    // The pitch is negated because a positive turn about x takes +z downwards: a forward of (0, 1,
    // 0) needs -90.
    const Quaternion level = Euler(std::atan2(-forward.y, forward.XZ().Length()) * kRadToDeg,
                                   std::atan2(forward.x, forward.z) * kRadToDeg, 0);
    // Seen from the level rotation, the angle of `up` from +y is the missing roll. If `up` runs
    // along `forward`, its x and y nearly vanish, Normalized gives zero and the roll is 0.
    const float roll = SignedAngle(Vector2(0, 1), (level.Inverse() * up).XY().Normalized());
    return level * AngleAxis(roll, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    // Worked from half-angle sums and differences, which stay well-conditioned up to the poles.
    const double qx = x, qy = y, qz = z, qw = w;
    const double above = std::hypot(qw + qx, qy - qz);
    const double below = std::hypot(qw - qx, qy + qz);
    // Half of yaw plus roll; the next line gives half of yaw minus roll. Adding the two yields
    // yaw, subtracting them yields roll.
    double sum = std::atan2(qy + qz, qw - qx);
    double difference = std::atan2(qy - qz, qw + qx);
    constexpr double kPole = 1e-6;
    // At a pitch of +90 or -90 one of the two has no defined angle. Copying the other makes roll 0
    // and puts the whole turn into yaw.
    if (below < kPole)
        sum = difference;
    else if (above < kPole)
        difference = sum;
    // The arguments are the sine and cosine of the pitch, so it lies in -90..90 before wrapping:
    // -30 comes out as 330.
    const double pitch = std::atan2(2 * (qw * qx - qy * qz), above * below);
    return {PositiveDegrees(pitch), PositiveDegrees(sum + difference), PositiveDegrees(sum - difference)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-10f ? Quaternion(x / length, y / length, z / length, w / length) : Quaternion();
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = a.Inverse() * b;
    // The absolute value treats a quaternion and its negative alike and keeps the result within
    // 180.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return Blend(from, 1 - Clamp01(t), to, Clamp01(t));
}

Matrix4 Matrix4::Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const Vector3 x = rotation * Vector3(scale.x, 0, 0);
    const Vector3 y = rotation * Vector3(0, scale.y, 0);
    const Vector3 z = rotation * Vector3(0, 0, scale.z);
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::AffineInverse() const {
    const float determinant = Dot(Column(0), Cross(Column(1), Column(2)));
    const float scale = std::abs(determinant) > kTinySquare ? 1 / determinant : 0;
    // The rows of the inverse are cross products of column pairs over the determinant: a has dot
    // product 1 with column 0 and 0 with the other two.
    const Vector3 a = Cross(Column(1), Column(2)) * scale;
    const Vector3 b = Cross(Column(2), Column(0)) * scale;
    const Vector3 c = Cross(Column(0), Column(1)) * scale;
    const Vector3 back = -Column(3);
    // Storage is by column, so a, b and c are spread out as rows. With scale 2 and position (4, 0,
    // 0), the last column starts with -2, and the point (4, 0, 0) goes to 2 - 2 = 0.
    return {{a.x, b.x, c.x, 0, a.y, b.y, c.y, 0, a.z, b.z, c.z, 0, Dot(a, back), Dot(b, back), Dot(c, back), 1}};
}

Matrix4 Matrix4::operator*(const Matrix4& right) const {
    Matrix4 product;
    // Each column of the product is this matrix applied to a column of `right`, so `right` acts
    // first on a point.
    for (int column = 0; column < 16; column += 4) {
        const float* r = right.m + column;
        for (int row = 0; row < 4; ++row)
            product.m[column + row] = m[row] * r[0] + m[4 + row] * r[1] + m[8 + row] * r[2] + m[12 + row] * r[3];
    }
    return product;
}

} // namespace engine
