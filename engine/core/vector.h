/*
 * Gives two-, three- and four-component float vectors as small values that are passed and returned
 * by copy. The types mirror each other: instance methods act on the vector itself, statics take
 * their vectors as arguments, and the free operators further down supply the arithmetic. Much
 * rests on a few basics, so a change there spreads: Magnitude, Normalized, Distance and the ==
 * operators all go through SqrMagnitude, and Lerp goes through LerpUnclamped. Conversions between
 * the types are explicit, so a component isn't dropped unseen. Constants such as Zero are declared
 * inside each type and defined after all three are complete.
 */
#pragma once
// Small vector value types. Equality is approximate (squared distance below 1e-10), since the
// game's code compares positions with ==; use the components for exact checks.
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/core/mathf.h"

namespace engine {

// Vector2's converting constructor names Vector3 before that type is defined, so a declaration is
// needed first.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    constexpr explicit Vector2(const Vector3& v);

    // Declared without a value because the type is still incomplete inside its own body; the
    // inline definitions follow after Vector4.
    static const Vector2 Zero, One, Up, Down, Left, Right;
    // Length at or below which Normalized gives up and returns zero. Its square is about the ==
    // threshold, so a vector that compares equal to Zero also normalises to zero.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    // Returns a reference, so v[1] = 3 writes y. Any index other than 0 or 1, negative ones
    // included, throws.
    float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Invalid Vector2 index!");
    }
    float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // (3, 4) has length 5 and gives (0.6, 0.8). The threshold keeps a tiny length from being a
    // divisor, and a NaN length fails the test as well, so both yield the zero vector. Callers
    // can't assume the result has length 1.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > kEpsilon ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float nx, float ny) { x = nx; y = ny; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (2, 4) give (1, 4).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // t is used as given, so values outside 0 to 1 extrapolate: from 2 to 6, t = 0.25 gives 3 and
    // t = 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Counter-clockwise positive, in (-180, 180].
    static float SignedAngle(Vector2 from, Vector2 to);
    // A quarter turn counter-clockwise with the length kept: Right (1, 0) becomes Up (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // z = 0.
    constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        throw std::out_of_range("Invalid Vector3 index!");
    }
    float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > kEpsilon ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and their order matters: Right x Up gives
    // Forward (0, 0, 1), while Up x Right gives (0, 0, -1). Parallel inputs give zero, up to
    // rounding.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static float Angle(Vector3 from, Vector3 to);
    // Angle from -> to, negative when the turn is clockwise seen along axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The part of v along onNormal; zero when onNormal is (nearly) zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
};

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 Zero, One;

    float& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw std::out_of_range("Invalid Vector4 index!");
        }
    }
    float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const {
        float m = Magnitude();
        // Vector4 has no kEpsilon member, so the threshold is written out; it equals the one in
        // the smaller types and should change with them.
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
    }
};

// Stands below Vector3 because it reads v.x and v.y, which needs the complete type. constexpr
// makes it implicitly inline, so many source files can include this header.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// inline gives the whole program one object for each constant, and constexpr fixes the values at
// compile time, so other static initialisers can use them in any order. Up is +y and Right is +x.
inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1}, Vector2::Up{0, 1}, Vector2::Down{0, -1},
    Vector2::Left{-1, 0}, Vector2::Right{1, 0};
inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1}, Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0},
    Vector3::Left{-1, 0, 0}, Vector3::Right{1, 0, 0}, Vector3::Forward{0, 0, 1}, Vector3::Back{0, 0, -1};
inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0}, Vector4::One{1, 1, 1, 1};

// Arithmetic. Multiplying two vectors is component-wise (the same as Scale).
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// The tolerance makes this relation non-transitive: points at x = 0, 0.000008 and 0.000016 are
// equal to their neighbours, yet the outer two differ, so it doesn't suit keys or sorted lookups.
// Near 1000 adjacent floats are about 0.00006 apart, so there the test is in effect exact. A NaN
// component makes a vector unequal even to itself.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// The limit is on the whole distance, not on each axis: a gap of 0.000007 on one axis still counts
// as equal (4.9e-11), but the same gap on all three doesn't (1.47e-10).
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
// Vector4 is only multiplied or divided by a number here; use Scale for the component-wise
// product.
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
// w counts too, so (1, 2, 3, 0) and (1, 2, 3, 1) are unequal.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Vector2& v);
std::ostream& operator<<(std::ostream& os, const Vector3& v);
std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace engine
