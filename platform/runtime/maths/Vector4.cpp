/*
 * Implements the float 4D vector functions that index components, need a guarded division or
 * format text. Lengths and distances cover all four components, w included, and ToString rounds to
 * two decimals while the stream operator prints enough digits to tell floats apart.
 */
#include "platform/runtime/maths/Vector4.h"

#include "platform/runtime/records/MemberIndex.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace platform {

// The members in index order.
constexpr float Vector4::*kVector4Members[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

float Vector4::operator[](int index) const {
    return MemberAt(*this, kVector4Members, index, "Vector4");
}

float& Vector4::operator[](int index) {
    return MemberAt(*this, kVector4Members, index, "Vector4");
}

Vector4 Vector4::Normalize(Vector4 value) {
    const float mag = value.magnitude();
    // Also false for a NaN length, which therefore yields zero.
    if (mag > kEpsilon)
        return value / mag;
    return zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // Returning target itself makes arrival exact and, for equal points, avoids dividing by a zero
    // distance. A negative maxDistanceDelta never counts as arrival and moves current away from
    // target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
    return current + toVector / dist * maxDistanceDelta;
}

std::string Vector4::ToString() const {
    // Large enough for the longest floats: 43 characters each at two decimals, plus punctuation
    // and the terminator, is 181.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    char buffer[192];
    std::snprintf(buffer, sizeof buffer, "(%.9g, %.9g, %.9g, %.9g)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z), static_cast<double>(v.w));
    return out << buffer;
}

}  // namespace platform
