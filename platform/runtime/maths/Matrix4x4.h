#pragma once

#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/runtime/maths/Vector4.h"

namespace platform {

// A 4x4 transform acting on column vectors (M * v), stored column by column as the engine's: mRC is row R,
// column C, and the fields run m00, m10, m20, m30, m01, ... Translation is the last column.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    // All zero, as the engine's default value.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Element by row and column; out of range throws std::out_of_range.
    float operator()(int row, int column) const { return (*this)[Index(row, column)]; }
    float& operator()(int row, int column) { return (*this)[Index(row, column)]; }
    // Element by column-major index 0..15 (index = row + column * 4); out of range throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    Vector4 GetColumn(int index) const;
    void SetColumn(int index, Vector4 column);
    Vector4 GetRow(int index) const;
    void SetRow(int index, Vector4 row);
    // The translation (last column).
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    // The point transformed with the projective divide by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // The point transformed by an affine matrix (no divide, the last row ignored): faster than MultiplyPoint.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    // The direction transformed by the upper 3x3 (no translation).
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
                m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    // Translate * Rotate * Scale: scales, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        *this = TRS(position, rotation, scale);
    }
    static constexpr Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static constexpr Matrix4x4 Scale(Vector3 vector);

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    Matrix4x4 transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    float determinant() const;
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }
    bool isIdentity() const;

    // The rotation of a TRS matrix: its Z column as forward and Y column as up, scale removed. With a
    // mirroring scale the flip goes to lossyScale().x.
    Quaternion rotation() const;
    // The scale of a TRS matrix: the lengths of the first three columns, x negative when the matrix mirrors.
    Vector3 lossyScale() const;

    // An OpenGL-style projection as the engine's cameras use: looking down -Z in view space, depth mapped to
    // [-1, 1]. fovDegrees is the vertical field of view; aspect is width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The local-to-world matrix of an object at `from` looking at `to` (not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    // Four tab-separated rows of F5 numbers, as the engine prints matrices.
    std::string ToString() const;

private:
    static int Index(int row, int column);
};

constexpr Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = identity();
    m.m03 = v.x;
    m.m13 = v.y;
    m.m23 = v.z;
    return m;
}

constexpr Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    m.m33 = 1.0f;
    return m;
}

// lhs * rhs applies rhs first.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
// Approximate: every column equal by Vector4's ==.
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs);
inline bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    return !(lhs == rhs);
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace platform
