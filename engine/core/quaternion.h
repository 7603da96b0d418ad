#pragma once
// Rotations. Euler angles are in degrees and applied Z first, then X, then Y (q = qy * qx * qz):
// the order the Euler angles of scene files and of the game's code were authored in.
#include <ostream>

#include "engine/core/vector.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion Identity;

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Each angle in [0, 360); Euler(q.EulerAngles()) gives q back (or -q, the same rotation).
    // Pitch (x) lies in [0, 90] or [270, 360); at +-90 the roll is folded into the yaw.
    Vector3 EulerAngles() const;

    // A rotation of angleDeg degrees about axis (which need not be normalised); identity for a zero axis.
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    // The shortest rotation that turns from into to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Looks along forward with up as close to upwards as possible; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up);

    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend along the shorter arc; cheaper than Slerp, uneven in speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

// lhs * rhs applies rhs first, then lhs.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
Vector3 operator*(Quaternion q, Vector3 v);
inline Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
// Same rotation: q and -q compare equal.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine
