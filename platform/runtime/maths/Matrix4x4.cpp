/*
 * Implements the 4x4 float matrix: element access, multiplication, inversion, building and
 * splitting of transforms, projections and text output. The sixteen named fields are reached by
 * number through one pointer-to-member table, so the loops and the checked accessors share the
 * numbering row + column * 4. Inverse and determinant take the same path: widen to double, form
 * the 2x2 minors, then round back to float at the end. The rotation and scale getters undo what
 * the TRS builder composes and are meant to be read as a pair, since a mirroring flip is shared
 * out between them.
 */
#include "platform/runtime/maths/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace platform {

namespace {

// The fields in column-major order.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,  //
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,  //
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,  //
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// An element by column-major index, unchecked: for the loops below, whose indices are always in range.
inline float Cell(const Matrix4x4& m, int index) {
    // Index 6 is row 2, column 1 (2 + 1 * 4), which the table maps to m21.
    return m.*kFields[index];
}
inline float& Cell(Matrix4x4& m, int index) {
    return m.*kFields[index];
}

// The matrix as doubles, a[row][column].
struct Mat4D {
    double a[4][4];
};

// The product of two floats is exact in double, so the minors built from this copy lose precision
// only in their subtractions.
Mat4D ToDouble(const Matrix4x4& m) {
    Mat4D d{};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            d.a[r][c] = Cell(m, r + c * 4);
    }
    return d;
}

// The 2x2 minors of rows 0-1 and rows 2-3, from which the determinant and the adjugate follow (Laplace
// expansion by complementary minors).
struct Minors {
    // Both sets number the column pairs alike: 0 is columns 0-1, 1 is 0-2, 2 is 0-3, 3 is 1-2, 4
    // is 1-3 and 5 is 2-3.
    double s0, s1, s2, s3, s4, s5;  // rows 0-1
    double c0, c1, c2, c3, c4, c5;  // rows 2-3
};

Minors ComputeMinors(const Mat4D& d) {
    const auto& a = d.a;
    Minors n{};
    n.s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    n.s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    n.s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    n.s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    n.s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    n.s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    n.c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    n.c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    n.c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    n.c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    n.c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    n.c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    return n;
}

// Each upper minor is multiplied by the lower minor of the two columns it leaves out, so the
// suffixes in a product add up to 5: s1 (columns 0 and 2) goes with c4 (columns 1 and 3).
double Determinant(const Minors& n) {
    return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

}  // namespace

// Row and column are checked separately because a bad pair can still give a valid index: row 4,
// column 0 would give 4, which is the element at row 0, column 1.
int Matrix4x4::Index(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3)
        throw std::out_of_range("Invalid matrix index!");
    return row + column * 4;
}

float Matrix4x4::operator[](int index) const {
    if (index < 0 || index > 15)
        throw std::out_of_range("Invalid matrix index!");
    return this->*kFields[index];
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15)
        throw std::out_of_range("Invalid matrix index!");
    return this->*kFields[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    if (index < 0 || index > 3)
        throw std::out_of_range("Invalid column index!");
    // A column is four consecutive indices; column 3 starts at 12, which is m03.
    const int b = index * 4;
    return {Cell(*this, b), Cell(*this, b + 1), Cell(*this, b + 2), Cell(*this, b + 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    if (index < 0 || index > 3)
        throw std::out_of_range("Invalid column index!");
    const int b = index * 4;
    Cell(*this, b) = column.x;
    Cell(*this, b + 1) = column.y;
    Cell(*this, b + 2) = column.z;
    Cell(*this, b + 3) = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (index < 0 || index > 3)
        throw std::out_of_range("Invalid row index!");
    // Neighbours in a row are four indices apart, so row 1 reads 1, 5, 9 and 13.
    return {Cell(*this, index), Cell(*this, index + 4), Cell(*this, index + 8), Cell(*this, index + 12)};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (index < 0 || index > 3)
        throw std::out_of_range("Invalid row index!");
    Cell(*this, index) = row.x;
    Cell(*this, index + 4) = row.y;
    Cell(*this, index + 8) = row.z;
    Cell(*this, index + 12) = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector3 p = MultiplyPoint3x4(point);
    // w comes from the untransformed point. With a last row of (0, 0, 0, 1) it is 1 and the result
    // equals MultiplyPoint3x4's.
    float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    w = 1.0f / w;
    return p * w;
}

// Expects a unit quaternion, as nothing here normalises it. A quarter turn about Z has z = w =
// 0.7071, so zz and wz are both about 1; then m00 is 0 and m10 is 1, which sends X to Y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2.0f;
    const float y2 = q.y * 2.0f;
    const float z2 = q.z * 2.0f;
    const float xx = q.x * x2;
    const float yy = q.y * y2;
    const float zz = q.z * z2;
    const float xy = q.x * y2;
    const float xz = q.x * z2;
    const float yz = q.y * z2;
    const float wx = q.w * x2;
    const float wy = q.w * y2;
    const float wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    // Scaling whole columns equals multiplying by the scale matrix on the right, so the scale acts
    // before the rotation. Scaling rows would stretch along the rotated axes instead.
    m.m00 *= scale.x;
    m.m10 *= scale.x;
    m.m20 *= scale.x;
    m.m01 *= scale.y;
    m.m11 *= scale.y;
    m.m21 *= scale.y;
    m.m02 *= scale.z;
    m.m12 *= scale.z;
    m.m22 *= scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::inverse() const {
    const Mat4D d = ToDouble(*this);
    const auto& a = d.a;
    const Minors n = ComputeMinors(d);
    // The qualification is needed: inside a member, plain Determinant would find the static member
    // that takes a Matrix4x4.
    const double det = platform::Determinant(n);
    // Only an exact zero or a non-finite determinant counts as singular; a tiny non-zero one is
    // still inverted.
    if (det == 0.0 || !std::isfinite(det))
        return zero();
    const double inv = 1.0 / det;
    double r[4][4];
    // These rows are the adjugate times 1 / det. Result columns 0 and 1 use the minors of rows
    // 2-3, and columns 2 and 3 use those of rows 0-1.
    r[0][0] = (a[1][1] * n.c5 - a[1][2] * n.c4 + a[1][3] * n.c3) * inv;
    r[0][1] = (-a[0][1] * n.c5 + a[0][2] * n.c4 - a[0][3] * n.c3) * inv;
    r[0][2] = (a[3][1] * n.s5 - a[3][2] * n.s4 + a[3][3] * n.s3) * inv;
    r[0][3] = (-a[2][1] * n.s5 + a[2][2] * n.s4 - a[2][3] * n.s3) * inv;
    r[1][0] = (-a[1][0] * n.c5 + a[1][2] * n.c2 - a[1][3] * n.c1) * inv;
    r[1][1] = (a[0][0] * n.c5 - a[0][2] * n.c2 + a[0][3] * n.c1) * inv;
    r[1][2] = (-a[3][0] * n.s5 + a[3][2] * n.s2 - a[3][3] * n.s1) * inv;
    r[1][3] = (a[2][0] * n.s5 - a[2][2] * n.s2 + a[2][3] * n.s1) * inv;
    r[2][0] = (a[1][0] * n.c4 - a[1][1] * n.c2 + a[1][3] * n.c0) * inv;
    r[2][1] = (-a[0][0] * n.c4 + a[0][1] * n.c2 - a[0][3] * n.c0) * inv;
    r[2][2] = (a[3][0] * n.s4 - a[3][1] * n.s2 + a[3][3] * n.s0) * inv;
    r[2][3] = (-a[2][0] * n.s4 + a[2][1] * n.s2 - a[2][3] * n.s0) * inv;
    r[3][0] = (-a[1][0] * n.c3 + a[1][1] * n.c1 - a[1][2] * n.c0) * inv;
    r[3][1] = (a[0][0] * n.c3 - a[0][1] * n.c1 + a[0][2] * n.c0) * inv;
    r[3][2] = (-a[3][0] * n.s3 + a[3][1] * n.s1 - a[3][2] * n.s0) * inv;
    r[3][3] = (a[2][0] * n.s3 - a[2][1] * n.s1 + a[2][2] * n.s0) * inv;
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            Cell(out, row + col * 4) = static_cast<float>(r[row][col]);
    }
    return out;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            Cell(t, col + row * 4) = Cell(*this, row + col * 4);
    }
    return t;
}

float Matrix4x4::determinant() const {
    return static_cast<float>(platform::Determinant(ComputeMinors(ToDouble(*this))));
}

bool Matrix4x4::isIdentity() const {
    for (int i = 0; i < 16; ++i) {
        // The diagonal sits at 0, 5, 10 and 15, the multiples of 5. The comparison is exact,
        // unlike operator==.
        if (Cell(*this, i) != ((i % 5) == 0 ? 1.0f : 0.0f))
            return false;
    }
    return true;
}

// Column 0 is not read: LookRotation rebuilds X from up and forward, so a mirrored matrix still
// gives a proper rotation. A scale of (1, -1, 1) without rotation yields a half turn about Z,
// which lossyScale completes with (-1, 1, 1).
Quaternion Matrix4x4::rotation() const {
    return Quaternion::LookRotation({m02, m12, m22}, {m01, m11, m21});
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 x{m00, m10, m20};
    const Vector3 y{m01, m11, m21};
    const Vector3 z{m02, m12, m22};
    // The triple product is negative when an odd number of axes is flipped. Two flips cancel, so a
    // scale of (-2, -3, 1) reads back as (2, 3, 1), with the rotation taking up the difference.
    const float det3 = Vector3::Dot(Vector3::Cross(x, y), z);
    const float sx = x.magnitude();
    return {det3 < 0.0f ? -sx : sx, y.magnitude(), z.magnitude()};
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Converts to radians and halves in one step: 60 degrees gives 30 degrees in radians, and a
    // cotangent of about 1.732.
    const double half = static_cast<double>(fovDegrees) * 3.14159265358979323846 / 360.0;
    const double cotangent = std::cos(half) / std::sin(half);
    const double deltaZ = static_cast<double>(zNear) - zFar;
    Matrix4x4 m;
    m.m00 = static_cast<float>(cotangent / aspect);
    m.m11 = static_cast<float>(cotangent);
    // With near 1 and far 3, deltaZ is -2, m22 is -2 and m23 is -3. A point at z = -1 gets depth
    // -1 / 1 = -1, and one at z = -3 gets 3 / 3 = 1.
    m.m22 = static_cast<float>((static_cast<double>(zFar) + zNear) / deltaZ);
    m.m23 = static_cast<float>(2.0 * zNear * zFar / deltaZ);
    // Makes the output w equal to -z, the distance in front of the camera, for the later divide;
    // m33 must stay 0 for this.
    m.m32 = -1.0f;
    return m;
}

// Opposite bounds must differ, as their differences are divisors. With left 0 and right 10, m00 is
// 0.2 and m03 is -1, so x = 0 maps to -1 and x = 10 to 1. m22 is negative because the view looks
// down -Z.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When both points coincide, LookRotation falls back to identity and only the translation
    // remains.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

std::string Matrix4x4::ToString() const {
    std::string out;
    // Enough for four of the longest floats: each takes at most 46 characters in this format.
    char buffer[256];
    for (int row = 0; row < 4; ++row) {
        std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(row, 0)),
                      static_cast<double>((*this)(row, 1)), static_cast<double>((*this)(row, 2)),
                      static_cast<double>((*this)(row, 3)));
        out += buffer;
    }
    return out;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    // The product is gathered in a separate matrix, so the result may be assigned back to either
    // operand.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += Cell(lhs, row + k * 4) * Cell(rhs, k + col * 4);
            Cell(r, row + col * 4) = sum;
        }
    }
    return r;
}

// No divide by w: a w of 1 applies the translation column and a w of 0 leaves it out.
Vector4 operator*(const Matrix4x4& lhs, Vector4 v) {
    return {lhs.m00 * v.x + lhs.m01 * v.y + lhs.m02 * v.z + lhs.m03 * v.w,
            lhs.m10 * v.x + lhs.m11 * v.y + lhs.m12 * v.z + lhs.m13 * v.w,
            lhs.m20 * v.x + lhs.m21 * v.y + lhs.m22 * v.z + lhs.m23 * v.w,
            lhs.m30 * v.x + lhs.m31 * v.y + lhs.m32 * v.z + lhs.m33 * v.w};
}

bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    for (int c = 0; c < 4; ++c) {
        if (lhs.GetColumn(c) != rhs.GetColumn(c))
            return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    char buffer[256];
    for (int row = 0; row < 4; ++row) {
        // Nine significant digits let a float be read back exactly. The rows share one line, so
        // identity prints as [1 0 0 0; 0 1 0 0; 0 0 1 0; 0 0 0 1].
        std::snprintf(buffer, sizeof buffer, "%s%.9g %.9g %.9g %.9g%s", row == 0 ? "[" : " ",
                      static_cast<double>(m(row, 0)), static_cast<double>(m(row, 1)),
                      static_cast<double>(m(row, 2)), static_cast<double>(m(row, 3)), row == 3 ? "]" : ";");
        out << buffer;
    }
    return out;
}

}  // namespace platform
