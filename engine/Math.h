/*
 * Supplies the arithmetic for placing and moving things: vectors with exact comparison, float
 * colours, scalar and angle helpers, and a transform that composes. Angles are degrees at every
 * interface and become radians only inside the trigonometry. A transform is built by FromTRS,
 * chained parent * child, and undone by Inverse; depth travels beside the 2D part with its own
 * scale and offset and is never mixed into x and y.
 */
#pragma once
// Small value types for a 2D world: points, vectors, colours, affine transforms.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // A vector too short to have a reliable direction gives zero instead of dividing by almost
    // nothing, so callers may normalize a zero vector.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // t is not clamped here, unlike Mathf::Lerp: t = 1.5 goes half the distance past b.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  // Moves from current towards target by at most maxDelta, never overshooting.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.Magnitude();
    // The zero test matters when maxDelta is negative: the first test then fails even at the
    // target, and d / m would divide zero by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  // Unsigned angle in degrees between two vectors, 0..180.
  static float Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // A zero-length vector has no direction; the angle is given as 0 rather than dividing by zero.
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    float c = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
  }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Conversion is implicit both ways: a Vector2 gains z = 0 and a Vector3 silently drops its z, so
  // a trip through Vector2 loses the depth.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr operator Vector2() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Depth counts here; convert both points to Vector2 first for the distance in the plane.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Scales alpha along with the colour channels, so halving opaque white gives half-transparent
  // grey.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Maps 0..255 to 0..1, so 51 becomes 0.2. Nothing is clamped: values outside the byte range give
  // channels outside 0..1.
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
  // fmod keeps the sign of its first argument, so d lies within a turn either way and one
  // correction is enough. From 350 to 10: d = -340, then +360 gives 20, the short way round.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  // Returns current + d, not target, so the angle stays continuous: from 350 towards 10 with
  // maxDelta 30 the result is 370, not a jump back to 10.
  if (std::fabs(d) <= maxDelta) return current + d;
  return current + (d > 0 ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
  // The tolerance is absolute (1e-6) up to magnitude 1 and grows with the larger value beyond it:
  // about 0.001 at 1000.
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

// A 2D affine transform (rotation, scale, translation) plus a depth channel.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1;  // columns: x axis (a,b), y axis (c,d)
  float tx = 0, ty = 0, tz = 0;
  float sz = 1;

  // Scales first, then rotates, then translates. With 90 degrees and scale (2, 3) the x axis
  // becomes about (0, 2) and the y axis about (-3, 0).
  static Affine2D FromTRS(Vector3 pos, float degrees, Vector3 scale) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Affine2D m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = pos.x;
    m.ty = pos.y;
    m.tz = pos.z;
    m.sz = scale.z;
    return m;
  }
  // The right-hand transform is applied first: (parent * child).Apply(p) equals
  // parent.Apply(child.Apply(p)), up to rounding. Swapping the operands gives a different result.
  Affine2D operator*(const Affine2D& o) const {
    Affine2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.tz = tz + sz * o.tz;
    m.sz = sz * o.sz;
    return m;
  }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, tz + sz * p.z}; }
  // For directions and extents: the translation is left out, so moving the object does not change
  // them.
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D Inverse() const {
    float det = a * d - b * c;
    Affine2D m;
    // A transform flattened to a line or point (a zero scale, say) cannot be undone; the identity
    // comes back, with no sign of the failure.
    if (std::fabs(det) < 1e-12f) return m;
    float inv = 1.0f / det;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // Uses the inverted axes just stored, so it must follow them. Scale 2 with tx = 10 gives a =
    // 0.5 and tx = -5, which takes 10 back to 0.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    m.sz = sz != 0 ? 1.0f / sz : 1.0f;
    // Needs the inverted sz from the line above; a zero sz was replaced by 1 there.
    m.tz = -tz * m.sz;
    return m;
  }
  // Read from the x axis alone, so a negative x scale shows up as an extra half turn.
  float RotationDegrees() const { return std::atan2(b, a) * kRad2Deg; }
  // Lengths of the two axes, hence never negative: a mirrored scale loses its sign.
  Vector2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace engine
