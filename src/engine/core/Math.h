#pragma once

#include <cmath>

// Space is left-handed with y up. Angles are in degrees. All arithmetic is single precision.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours; `t` may lie outside 0..1.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// As Mix, with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// Wraps a value into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector shorter than 1e-5.
    Vector2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector2(); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
/// In -180..180, positive from x towards y; 0 for a zero vector.
float SignedAngle(Vector2 from, Vector2 to);

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    /// Exact; see NearlyEqual.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector2 XZ() const { return {x, z}; }
    constexpr Vector3 WithY(float height) const { return {x, height, z}; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector shorter than 1e-5.
    Vector3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector3(); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}
/// Less than 1e-5 apart.
constexpr bool NearlyEqual(Vector3 a, Vector3 b) {
    return (a - b).SqrLength() < 1e-10f;
}
/// Mirrors a direction in the plane with this unit normal.
constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}
/// The part of `v` along `onto`; zero when that is zero.
Vector3 Project(Vector3 v, Vector3 onto);
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}
/// In 0..180; 0 for a zero vector.
float Angle(Vector3 from, Vector3 to);
/// In -180..180; about the up axis, positive is clockwise seen from above.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns about z, then x, then y. A yaw of a takes +z to (sin a, 0, cos a).
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    /// Takes +z to `forward`; no turn for a zero vector.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    /// The angles that Euler takes, each in 0..360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis(x, y, z);
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// The turn between two rotations, in 0..180.
float Angle(const Quaternion& a, const Quaternion& b);
/// Goes the short way round and clamps `t`.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

/// Channels in 0..1, alpha not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

/// (x, y) is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 min, Vector2 size) : Rect(min.x, min.y, size.x, size.y) {}

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    /// The point at these fractions of width and height.
    constexpr Vector2 At(Vector2 fraction) const { return Min() + Scale(Size(), fraction); }
    constexpr Vector2 Center() const { return At({0.5f, 0.5f}); }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

/// Column-major, as OpenGL takes it: m[column * 4 + row].
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then turns, then moves.
    static Matrix4 Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);

    constexpr Vector3 Column(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2]}; }
    constexpr Vector3 TransformVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    /// Without the perspective division.
    constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Column(3); }
    /// Inverts a matrix without perspective. One with a zero scale sends every point to the origin.
    Matrix4 AffineInverse() const;
    Matrix4 operator*(const Matrix4& right) const;
    constexpr bool operator==(const Matrix4&) const = default;
};

} // namespace engine
