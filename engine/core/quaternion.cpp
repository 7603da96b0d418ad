/*
 * Converts rotations between quaternions, Euler angles, angle and axis, and direction pairs, and
 * blends, compares and applies them. Much of the trigonometry runs in double and is rounded to
 * float at the end. Many results pass through Normalize, which also turns a near-zero quaternion
 * into the identity. Since q and -q are the same rotation, the comparing and blending code first
 * brings both to the same sign.
 */
#include "engine/core/quaternion.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
// Below this cosine of the pitch the yaw and roll axes coincide (about 0.006 degrees from the
// pole); the roll is then folded into the yaw so the result stays stable.
constexpr double kGimbalCos = 1e-4;

// fmod keeps the sign of its input, so -90 needs the added turn to become 270. A tiny negative
// such as -1e-9 lands just below 360 in double and rounds to 360.0f, which the last check turns
// into 0.
float WrapDegrees(double deg) {
    deg = std::fmod(deg, 360.0);
    if (deg < 0.0) deg += 360.0;
    float f = static_cast<float>(deg);
    if (f >= 360.0f || f == 0.0f) f = 0.0f;  // also turns -0 into 0
    return f;
}

// The rotation whose matrix has these orthonormal columns.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace is 4w² - 1, so a positive one means w is large enough to divide by. Otherwise the
    // largest diagonal entry picks x, y or z as the divisor. Half a turn about x has trace -1 and
    // m00 = 1, so s = 4 and q = (1, 0, 0, 0).
    if (trace > 0.0f) {
        float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Quaternions hold half angles: a yaw of 90 gives sin and cos of 45 degrees, so q is about (0,
    // 0.707, 0, 0.707).
    double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-12) return Vector3::Zero;
    qx /= n; qy /= n; qz /= n; qw /= n;
    // Entries of the rotation matrix R = Ry * Rx * Rz that carry the three angles.
    double sinPitch = 2.0 * (qw * qx - qy * qz);  // -m12
    double m10 = 2.0 * (qx * qy + qw * qz), m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy), m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double m20 = 2.0 * (qx * qz - qw * qy), m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    // The pitch's cosine from the row's length is far more precise near +-90 than asin.
    double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    // cosPitch is a length and so not negative, which keeps pitch within -90 to 90 before
    // wrapping.
    double pitch = std::atan2(sinPitch, cosPitch);
    double yaw, roll;
    if (cosPitch > kGimbalCos) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Roll counts as zero here, which leaves m20 = -sin(yaw) and m00 = cos(yaw). Euler(90, 30,
        // 10) reads back as about (90, 20, 0), the same rotation.
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity;
    double half = angleDeg * kDeg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Picks the form with an angle of at most 180: 270 degrees about up becomes 90 degrees about
    // down.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    // Rounding can leave w slightly above 1, where acos would give NaN.
    angleDeg = static_cast<float>(2.0 * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * kRad2Deg);
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // With almost no rotation the axis is undefined, so Right stands in and the division by s is
    // avoided.
    axis = s < 1e-6f ? Vector3::Right : Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity;
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::Right, a);
        // When from lies along Right the first cross product vanishes; Up is then perpendicular to
        // it.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which normalise to the sine
    // and cosine of the half angle. At 90 degrees both are 1 and become 0.707. Near opposite
    // directions both approach zero, hence the separate branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity;
    Vector3 r = Vector3::Cross(upwards, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward, f);  // up parallel to forward
    // Recomputed from f and r, so upwards need not be perpendicular to forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

// Dividing by the squared length makes this a true inverse for non-unit input too.
Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n < 1e-12f) return {-q.x, -q.y, -q.z, q.w};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return Identity;
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Angles below about 0.16 degrees read as exactly 0, which makes RotateTowards snap to its
    // target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    if (d < 0.0) {  // take the shorter arc
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near d = 1 the sine below approaches zero, so a linear blend replaces the division.
    if (d > 0.9995) return LerpUnclamped(a, b, t);
    double theta = std::acos(d);
    double s = std::sin(theta);
    // Halfway between rotations 90 degrees apart, theta is 45 degrees and both weights are about
    // 0.541.
    float wa = static_cast<float>(std::sin((1.0 - t) * theta) / s);
    float wb = static_cast<float>(std::sin(t * theta) / s);
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The cap at 1 prevents overshoot: 90 degrees apart with a step of 30 gives t = 1/3. A
    // negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// Equals q * v * Inverse(q) for a unit q, with two cross products. For 90 degrees about z and v =
// (1, 0, 0), t is (0, 1.414, 0) and the sum is (0, 1, 0).
Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
