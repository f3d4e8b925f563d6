/*
 * Implements the float 3D vector operations that need a square root, a degenerate-input check or
 * text formatting. Most compare squared lengths first and take a root only when a real length is
 * needed. The functions keep no state between calls; SmoothDamp carries its velocity in a variable
 * that the caller passes back on each step.
 */
#include "platform/runtime/maths/Vector3.h"

#include "platform/runtime/records/MemberIndex.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace platform {

// The members in index order.
constexpr float Vector3::*kVector3Members[] = {&Vector3::x, &Vector3::y, &Vector3::z};

float Vector3::operator[](int index) const {
    return MemberAt(*this, kVector3Members, index, "Vector3");
}

float& Vector3::operator[](int index) {
    return MemberAt(*this, kVector3Members, index, "Vector3");
}

Vector3 Vector3::Normalize(Vector3 value) {
    const float mag = value.magnitude();
    // A NaN length fails this comparison too, so such a vector also normalizes to zero.
    if (mag > kEpsilon)
        return value / mag;
    return zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // Comparing squares avoids the root on arrival, and the zero test keeps the division below
    // from being 0 / 0. A negative maxDistanceDelta skips the arrival test and steps away: from
    // the origin with target (10, 0, 0), 3 gives (3, 0, 0) and -3 gives (-3, 0, 0).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
    return current + toVector / dist * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator =
        static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
    if (denominator < kEpsilonNormalSqrt)
        return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where the arc cosine is
    // NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot product matters, so axis need not have unit length.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon)
        return zero();
    // Dividing by the squared length makes up for a normal that is not unit length: (3, 4, 0) onto
    // (2, 0, 0) is (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return onNormal * Dot(vector, onNormal) / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon)
        return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / sqrMag;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = static_cast<float>(std::sqrt(static_cast<double>(sqrMag)));
        return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
    }
    return vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The lower bound keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of exp(-x). With deltaTime 0 it is 1, and position and velocity stay
    // unchanged.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 originalTarget = target;
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        change = change / static_cast<float>(std::sqrt(static_cast<double>(sqrMag))) * maxChange;
    }
    // Moves the working target to match the limited change, so the spring pulls no harder than
    // maxSpeed allows; originalTarget stays available for the overshoot test.
    target = current - change;

    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Never past the target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::string Vector3::ToString() const {
    char buffer[192];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    char buffer[192];
    // Nine significant digits are enough to recover a float exactly.
    std::snprintf(buffer, sizeof buffer, "(%.9g, %.9g, %.9g)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return out << buffer;
}

}  // namespace platform
