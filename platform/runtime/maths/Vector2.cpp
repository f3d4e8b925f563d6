/*
 * Carries out the vector operations that need a square root, an angle, an index or text. Squared
 * lengths are compared where possible, and roots are taken in double and narrowed to float.
 * SmoothDamp alone keeps state between calls, in the velocity the caller passes in.
 */
#include "platform/runtime/maths/Vector2.h"

#include "platform/runtime/records/MemberIndex.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace platform {

// The members in index order.
constexpr float Vector2::*kVector2Members[] = {&Vector2::x, &Vector2::y};

float Vector2::operator[](int index) const {
    return MemberAt(*this, kVector2Members, index, "Vector2");
}

float& Vector2::operator[](int index) {
    return MemberAt(*this, kVector2Members, index, "Vector2");
}

Vector2 Vector2::Normalize(Vector2 value) {
    const float mag = value.magnitude();
    if (mag > kEpsilon)
        return value / mag;
    return zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // A zero distance must return here, or the division below would be by zero. A negative delta
    // skips the squared test, as its square would be positive, and so moves away from the target.
    // From (0, 0) to (3, 4) with delta 2, the distance is 5 and the result (1.2, 1.6).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
    return current + toVector / dist * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator =
        static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
    if (denominator < kEpsilonNormalSqrt)
        return 0.0f;
    // Rounding can push the ratio just past 1, where the arc cosine is undefined.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The cross product gives the side: (1, 0) to (0, 1) yields 1, hence +90 degrees.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = static_cast<float>(std::sqrt(static_cast<double>(sqrMag)));
        return {vector.x / mag * maxLength, vector.y / mag * maxLength};
    }
    return vector;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The lower bound keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector2 originalTarget = target;
    Vector2 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        change = change / static_cast<float>(std::sqrt(static_cast<double>(sqrMag))) * maxChange;
    }
    // Shifts the working target to match the limited change; the real one stays in originalTarget
    // for the overshoot test.
    target = current - change;

    const Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector2 output = target + (change + temp) * decay;

    // Never past the target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        // The dot product is positive once output lies beyond the target as seen from current.
        // Clearing the velocity stops the next call from carrying on past it.
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::string Vector2::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.9g, %.9g)", static_cast<double>(v.x), static_cast<double>(v.y));
    return out << buffer;
}

}  // namespace platform
