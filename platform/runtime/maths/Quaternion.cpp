#include "platform/runtime/maths/Quaternion.h"

#include "platform/runtime/records/MemberIndex.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Working precision for the conversions, so that the only rounding is the final one to float.
struct QuatD {
    double x, y, z, w;
};

QuatD Mul(const QuatD& l, const QuatD& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

Quaternion ToFloat(const QuatD& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

// A 3x3 rotation matrix, m[row][col], acting on column vectors.
struct Mat3 {
    double m[3][3];
};

// The quaternion of a rotation matrix (Shoemake's method: from the trace when it is positive, else from the
// largest diagonal element, whose quaternion component then comes out positive), normalised.
Quaternion FromMatrix(const Mat3& r) {
    const auto& m = r.m;
    double q[4];  // x, y, z, w
    const double trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0.0) {
        double root = std::sqrt(trace + 1.0);
        q[3] = 0.5 * root;
        root = 0.5 / root;
        q[0] = (m[2][1] - m[1][2]) * root;
        q[1] = (m[0][2] - m[2][0]) * root;
        q[2] = (m[1][0] - m[0][1]) * root;
    } else {
        static constexpr int next[3] = {1, 2, 0};
        int i = 0;
        if (m[1][1] > m[0][0])
            i = 1;
        if (m[2][2] > m[i][i])
            i = 2;
        const int j = next[i];
        const int k = next[j];
        double root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0);
        q[i] = 0.5 * root;
        root = 0.5 / root;
        q[3] = (m[k][j] - m[j][k]) * root;
        q[j] = (m[j][i] + m[i][j]) * root;
        q[k] = (m[k][i] + m[i][k]) * root;
    }
    const double len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    return ToFloat({q[0] / len, q[1] / len, q[2] / len, q[3] / len});
}

struct Vec3D {
    double x, y, z;
};

Vec3D ToDouble(Vector3 v) {
    return {v.x, v.y, v.z};
}
double Dot(const Vec3D& a, const Vec3D& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3D Cross(const Vec3D& a, const Vec3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Vec3D& v) {
    return std::sqrt(Dot(v, v));
}
Vec3D Scaled(const Vec3D& v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}

// The matrix with columns x, y, z.
Mat3 FromColumns(const Vec3D& x, const Vec3D& y, const Vec3D& z) {
    return {{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}};
}

// Moller and Hughes, "Efficiently Building a Matrix to Rotate One Vector to Another": the minimal rotation
// for unit vectors; for (nearly) parallel ones, two reflections through a helper axis, which for opposite
// vectors gives a half turn about an axis perpendicular to `from`.
Mat3 FromToMatrix(const Vec3D& from, const Vec3D& to) {
    Mat3 r{};
    const Vec3D v = Cross(from, to);
    const double e = Dot(from, to);
    const double f = e < 0.0 ? -e : e;
    if (f > 1.0 - 0.000001) {
        const double ax = std::fabs(from.x);
        const double ay = std::fabs(from.y);
        const double az = std::fabs(from.z);
        Vec3D helper{0.0, 0.0, 0.0};
        if (ax < ay) {
            if (az < ax) {
                helper.z = 1.0;
            } else {
                helper.x = 1.0;
            }
        } else {
            if (az < ay) {
                helper.z = 1.0;
            } else {
                helper.y = 1.0;
            }
        }
        const double u[3] = {helper.x - from.x, helper.y - from.y, helper.z - from.z};
        const double w[3] = {helper.x - to.x, helper.y - to.y, helper.z - to.z};
        const double c1 = 2.0 / (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        const double c2 = 2.0 / (w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        const double c3 = c1 * c2 * (u[0] * w[0] + u[1] * w[1] + u[2] * w[2]);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                r.m[i][j] = -c1 * u[i] * u[j] - c2 * w[i] * w[j] + c3 * w[i] * u[j];
            }
            r.m[i][i] += 1.0;
        }
        return r;
    }
    const double h = 1.0 / (1.0 + e);
    const double hvx = h * v.x;
    const double hvz = h * v.z;
    const double hvxy = hvx * v.y;
    const double hvxz = hvx * v.z;
    const double hvyz = hvz * v.y;
    r.m[0][0] = e + hvx * v.x;
    r.m[0][1] = hvxy - v.z;
    r.m[0][2] = hvxz + v.y;
    r.m[1][0] = hvxy + v.z;
    r.m[1][1] = e + h * v.y * v.y;
    r.m[1][2] = hvyz - v.x;
    r.m[2][0] = hvxz - v.y;
    r.m[2][1] = hvyz + v.x;
    r.m[2][2] = e + hvz * v.z;
    return r;
}

// Vector3's epsilon: below this length a direction is taken as zero.
constexpr double kDirectionEpsilon = 0.00001;

// Degrees wrapped into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    if (result >= 360.0f)
        result = 0.0f;                      // a tiny negative rounds up to 360 in float
    return result == 0.0f ? 0.0f : result;  // no -0
}

}  // namespace

// The members in index order.
constexpr float Quaternion::*kQuaternionMembers[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z,
                                                     &Quaternion::w};

float Quaternion::operator[](int index) const {
    return MemberAt(*this, kQuaternionMembers, index, "Quaternion");
}

float& Quaternion::operator[](int index) {
    return MemberAt(*this, kQuaternionMembers, index, "Quaternion");
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const double hx = xDegrees * kDegToRad * 0.5;
    const double hy = yDegrees * kDegToRad * 0.5;
    const double hz = zDegrees * kDegToRad * 0.5;
    const QuatD qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    const QuatD qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    const QuatD qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    return ToFloat(Mul(Mul(qy, qx), qz));
}

Vector3 Quaternion::eulerAngles() const {
    double len = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                           static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (len == 0.0)
        return Vector3::zero();
    const double qx = x / len;
    const double qy = y / len;
    const double qz = z / len;
    const double qw = w / len;

    // The rotation matrix R = Ry * Rx * Rz. Its third column is (sin y cos x, -sin x, cos y cos x) and its
    // second row is (sin z cos x, cos z cos x, -sin x).
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);

    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex, ey, ez;
    // Float rotations built at the lock (Euler(90, y, 0)) land within about 1e-7 of it; anything this close
    // is taken as locked, where only y - z (x = 90) or y + z (x = -90) is defined: z is 0 and y takes it all.
    if (cosX < 1e-6) {
        ez = 0.0;
        if (m12 < 0.0) {
            ex = kPi * 0.5;
            ey = std::atan2(m01, m00);
        } else {
            ex = -kPi * 0.5;
            ey = std::atan2(-m01, m00);
        }
    } else {
        ex = std::atan2(-m12, cosX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    const Vec3D a = ToDouble(axis);
    const double mag = Length(a);
    if (!(mag > 0.000001))
        return identity();
    const double half = angleDegrees * kDegToRad * 0.5;
    const double s = std::sin(half) / mag;
    return ToFloat({a.x * s, a.y * s, a.z * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const double len = std::sqrt(static_cast<double>(Dot(*this, *this)));
    if (len == 0.0) {
        angleDegrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    const Vec3D v{x / len, y / len, z / len};
    const double s = Length(v);
    const double angle = 2.0 * std::atan2(s, w / len);
    if (s < 1e-9) {
        // No axis to speak of: no rotation (or a full turn).
        angleDegrees = static_cast<float>(angle * kRadToDeg);
        axis = Vector3::right();
        return;
    }
    angleDegrees = static_cast<float>(angle * kRadToDeg);
    axis = {static_cast<float>(v.x / s), static_cast<float>(v.y / s), static_cast<float>(v.z / s)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vec3D f = ToDouble(forward);
    const double fMag = Length(f);
    if (!(fMag >= kDirectionEpsilon))
        return identity();  // the engine logs "Look rotation viewing vector is zero"
    const Vec3D zAxis = Scaled(f, 1.0 / fMag);
    Vec3D xAxis = Cross(ToDouble(upwards), zAxis);
    const double xMag = Length(xAxis);
    if (!(xMag >= kDirectionEpsilon)) {
        // Up is parallel to forward (or zero): the shortest turn that brings Z to forward.
        return FromMatrix(FromToMatrix({0.0, 0.0, 1.0}, zAxis));
    }
    xAxis = Scaled(xAxis, 1.0 / xMag);
    const Vec3D yAxis = Cross(zAxis, xAxis);
    return FromMatrix(FromColumns(xAxis, yAxis, zAxis));
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vec3D from = ToDouble(fromDirection);
    const Vec3D to = ToDouble(toDirection);
    const double fromMag = Length(from);
    const double toMag = Length(to);
    if (!(fromMag >= kDirectionEpsilon) || !(toMag >= kDirectionEpsilon))
        return identity();
    return FromMatrix(FromToMatrix(Scaled(from, 1.0 / fromMag), Scaled(to, 1.0 / toMag)));
}

namespace {

QuatD Normalized(const QuatD& q) {
    const double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len == 0.0)
        return {0.0, 0.0, 0.0, 1.0};
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// Normalised linear interpolation towards b or -b, whichever is nearer a.
QuatD NlerpD(const QuatD& a, const QuatD& b, double t) {
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const double sign = dot < 0.0 ? -1.0 : 1.0;
    return Normalized({a.x + t * (sign * b.x - a.x), a.y + t * (sign * b.y - a.y),
                       a.z + t * (sign * b.z - a.z), a.w + t * (sign * b.w - a.w)});
}

QuatD SlerpD(const QuatD& a, const QuatD& bIn, double t) {
    double dot = a.x * bIn.x + a.y * bIn.y + a.z * bIn.z + a.w * bIn.w;
    QuatD b = bIn;
    // More than 90 degrees apart in 4D: go to -b, the same rotation the shorter way.
    if (dot < 0.0) {
        dot = -dot;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    if (dot < 0.95) {
        const double angle = std::acos(dot);
        const double inv = 1.0 / std::sin(angle);
        const double sa = std::sin(angle * (1.0 - t)) * inv;
        const double sb = std::sin(angle * t) * inv;
        return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
    }
    // Close together: the linear form is as good and stays stable.
    return NlerpD(a, b, t);
}

QuatD ToDouble(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return ToFloat(SlerpD(ToDouble(a), ToDouble(b), Mathf::Clamp01(t)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return ToFloat(SlerpD(ToDouble(a), ToDouble(b), t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return ToFloat(NlerpD(ToDouble(a), ToDouble(b), Mathf::Clamp01(t)));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    return ToFloat(NlerpD(ToDouble(a), ToDouble(b), t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon)
        return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::string Quaternion::ToString() const {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    char buffer[192];
    std::snprintf(buffer, sizeof buffer, "(%.9g, %.9g, %.9g, %.9g)", static_cast<double>(q.x),
                  static_cast<double>(q.y), static_cast<double>(q.z), static_cast<double>(q.w));
    return out << buffer;
}

}  // namespace platform
