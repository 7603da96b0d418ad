#pragma once
// A 4x4 float matrix acting on column vectors (p' = M * p), addressed as m(row, col). How it is
// stored is private; callers use rows, columns and entries only.
#include <ostream>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

struct Matrix4x4 {
    constexpr Matrix4x4() = default;  // all zero
    // From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : e_{{c0.x, c1.x, c2.x, c3.x}, {c0.y, c1.y, c2.y, c3.y}, {c0.z, c1.z, c2.z, c3.z}, {c0.w, c1.w, c2.w, c3.w}} {}

    static const Matrix4x4 Identity;
    static const Matrix4x4 Zero;

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);

    constexpr float& operator()(int row, int col) { return e_[row][col]; }
    constexpr float operator()(int row, int col) const { return e_[row][col]; }

    Vector4 GetColumn(int i) const { return {e_[0][i], e_[1][i], e_[2][i], e_[3][i]}; }
    Vector4 GetRow(int i) const { return {e_[i][0], e_[i][1], e_[i][2], e_[i][3]}; }
    void SetColumn(int i, Vector4 c);
    void SetRow(int i, Vector4 r);
    Vector3 GetPosition() const { return {e_[0][3], e_[1][3], e_[2][3]}; }
    // The rotation part, assuming the matrix is a TRS without shear.
    Quaternion Rotation() const;
    // Column lengths, signed by the determinant (a mirrored matrix gets a negative x).
    Vector3 LossyScale() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform: the bottom row is taken as (0, 0, 0, 1). Faster; right for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction only: no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    float Determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    bool IsIdentity() const;

private:
    float e_[4][4] = {};
};

inline constexpr Matrix4x4 Matrix4x4::Identity{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::Zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
// Column by column, with the vectors' approximate equality.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
