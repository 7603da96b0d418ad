/*
 * Vector maths that needs more than a line or two of arithmetic, plus stream output. The 2D and 3D
 * forms share templates and one angle helper, so their edge cases behave alike.
 */
#include "engine/core/vector.h"

namespace engine {

namespace {
// Shared by the 2D and 3D forms: the angle between two vectors given their dot product and
// squared lengths, 0 when either is (nearly) zero.
float AngleFromDot(float dot, float sqrA, float sqrB) {
    float denominator = std::sqrt(sqrA * sqrB);
    if (denominator < Vector3::kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    return std::acos(Mathf::Clamp(dot / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <typename V>
V MoveTowardsImpl(V current, V target, float maxDistanceDelta) {
    V toVector = target - current;
    float sqDist = toVector.SqrMagnitude();
    // Returning the target itself prevents overshoot and a division by zero. From 0 towards 10, a
    // step of 3 gives 3; a step of -3 skips the distance test and moves away to -3.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + toVector / std::sqrt(sqDist) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitudeImpl(V v, float maxLength) {
    float sqr = v.SqrMagnitude();
    // Comparing squares saves the square root for short vectors, and a zero vector never reaches
    // the division.
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}
}  // namespace

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    return AngleFromDot(Dot(from, to), from.SqrMagnitude(), to.SqrMagnitude());
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, so +90 degrees.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // Expects a unit normal: (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

float Vector3::Angle(Vector3 from, Vector3 to) {
    return AngleFromDot(Dot(from, to), from.SqrMagnitude(), to.SqrMagnitude());
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only picks the sign; the angle is measured directly between the vectors.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return Zero;
    // Dividing by the squared length allows a normal of any length: (3, 4, 0) onto (2, 0, 0) is 6
    // / 4 = 1.5 times it, (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

// A near-zero normal projects to Zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << '(' << v.x << ", " << v.y << ')'; }

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
