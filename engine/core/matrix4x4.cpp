/*
 * Builds affine matrices from position, rotation and scale, takes them apart again, and applies,
 * inverts, multiplies, compares and prints them. Vectors are columns, so translation sits in the
 * fourth column and the first three hold the rotated, scaled axes. Point transforms build on the
 * direction transform, while the determinant and the inverse share one cofactor routine that reads
 * the entries as 16 consecutive floats. The operations build new results, except the row and
 * column setters, which write in place.
 */
#include "engine/core/matrix4x4.h"

#include <cmath>

namespace engine {

// Scaling the columns of the rotation gives R * S without a full matrix product, and the position
// then fills the fourth column, which Rotate left at zero. With no rotation, scale (2, 1, 1) and
// position (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    Matrix4x4 m = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        m.e_[row][0] *= scale.x;
        m.e_[row][1] *= scale.y;
        m.e_[row][2] *= scale.z;
    }
    m.e_[0][3] = position.x;
    m.e_[1][3] = position.y;
    m.e_[2][3] = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = Identity;
    m.e_[0][3] = v.x;
    m.e_[1][3] = v.y;
    m.e_[2][3] = v.z;
    return m;
}

// Expects a unit quaternion, since nothing here normalises q; another length would distort the
// axes. For 90 degrees about z, q is about (0, 0, 0.707, 0.707), so zz and wz are both 1 and the
// first column becomes (0, 1, 0): x turns into y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.e_[0][0] = 1.0f - (yy + zz); m.e_[0][1] = xy - wz;          m.e_[0][2] = xz + wy;
    m.e_[1][0] = xy + wz;          m.e_[1][1] = 1.0f - (xx + zz); m.e_[1][2] = yz - wx;
    m.e_[2][0] = xz - wy;          m.e_[2][1] = yz + wx;          m.e_[2][2] = 1.0f - (xx + yy);
    // The other entries of the last row and column stay zero from the default constructor, but
    // this one must be 1 for points to keep w = 1.
    m.e_[3][3] = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m;
    m.e_[0][0] = v.x;
    m.e_[1][1] = v.y;
    m.e_[2][2] = v.z;
    m.e_[3][3] = 1.0f;
    return m;
}

// The caller keeps i within 0 to 3, because it indexes the array directly; the same holds for
// SetRow.
void Matrix4x4::SetColumn(int i, Vector4 c) {
    e_[0][i] = c.x;
    e_[1][i] = c.y;
    e_[2][i] = c.z;
    e_[3][i] = c.w;
}

void Matrix4x4::SetRow(int i, Vector4 r) {
    e_[i][0] = r.x;
    e_[i][1] = r.y;
    e_[i][2] = r.z;
    e_[i][3] = r.w;
}

// Scale drops out because LookRotation normalises its axes. Column 0 is not read, so a mirrored x
// axis does not show here; LossyScale carries that sign.
Quaternion Matrix4x4::Rotation() const {
    Vector3 forward(GetColumn(2)), up(GetColumn(1));
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
    Vector3 s(Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(), Vector3(GetColumn(2)).Magnitude());
    // Lengths lose the sign, and the determinant tells only that there is a mirroring, not on
    // which axis. An unrotated scale of (1, -2, 1) reads as (-1, 2, 1), and Rotation() then gives
    // half a turn about z, so the two together still rebuild the matrix.
    if (Determinant() < 0.0f) s.x = -s.x;
    return s;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 r = MultiplyPoint3x4(p);
    float w = e_[3][0] * p.x + e_[3][1] * p.y + e_[3][2] * p.z + e_[3][3];
    // A w of exactly zero has no finite point, so the undivided result is returned. With w = 2,
    // (4, 2, 6) becomes (2, 1, 3).
    return w != 0.0f ? r / w : r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return MultiplyVector(p) + GetPosition();
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {e_[0][0] * v.x + e_[0][1] * v.y + e_[0][2] * v.z, e_[1][0] * v.x + e_[1][1] * v.y + e_[1][2] * v.z,
            e_[2][0] * v.x + e_[2][1] * v.y + e_[2][2] * v.z};
}

namespace {
// The adjugate of a 4x4 matrix given as 16 floats, row by row; the inverse is this over the
// determinant, which is returned too.
float Adjugate(const float* m, float* inv) {
    // Entry [row * 4 + col] of inv is the signed minor of m with row col and column row removed,
    // so the transposition is already done. inv must not overlap m, which is read until the end.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Expands the determinant along the first row of m, using the first column of inv, so those
    // four entries must be filled by now.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}
}  // namespace

float Matrix4x4::Determinant() const {
    float inv[16];
    return Adjugate(&e_[0][0], inv);
}

Matrix4x4 Matrix4x4::Inverse() const {
    float inv[16];
    float det = Adjugate(&e_[0][0], inv);
    // Catches a zero determinant as well as an infinite or NaN one. A nearly singular matrix still
    // goes through the division and can give very large entries.
    if (det == 0.0f || !std::isfinite(det)) return Zero;
    Matrix4x4 r;
    float* out = &r.e_[0][0];
    // For Scale (2, 2, 2) the determinant is 8 and inv[0] is 4, which gives the expected 0.5.
    for (int i = 0; i < 16; ++i) out[i] = inv[i] / det;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.e_[row][col] = e_[col][row];
    return r;
}

bool Matrix4x4::IsIdentity() const { return *this == Identity; }

// The product applies b first, then a, which is why TRS equals Translate * Rotate * Scale.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    return r;
}

// Keeps w and does not divide by it, unlike MultiplyPoint. A v.w of 1 takes the translation in,
// and 0 leaves it out.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {Vector4::Dot(m.GetRow(0), v), Vector4::Dot(m.GetRow(1), v), Vector4::Dot(m.GetRow(2), v),
            Vector4::Dot(m.GetRow(3), v)};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i)
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    // The newline goes before each row but the first, so the text does not end with one.
    for (int row = 0; row < 4; ++row) os << (row ? "\n" : "") << m.GetRow(row);
    return os;
}

}  // namespace engine
