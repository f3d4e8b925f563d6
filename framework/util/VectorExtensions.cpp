/*
 * Divides, takes remainders and clamps vectors one component at a time. Small scalar functions
 * hold the arithmetic, and the Divide and Remainder overloads hand one of them to PerComponent,
 * which keeps the float and integer rules in one place each. DivRem combines those two results.
 */
#include "framework/util/VectorExtensions.h"

#include <cmath>

#include "framework/util/MathUtil.h"
#include "platform/runtime/Mathf.h"

namespace Orrivane::Util {
namespace {

float Quotient(float a, float b) { return a / b; }
// The result takes the sign of the dividend: -7 by 3 gives -1. A zero divisor gives NaN.
float FloatRemainder(float a, float b) { return std::fmod(a, b); }
// A bare integer division by zero, or of the lowest int by -1, is undefined in C++, hence the
// helper.
int IntQuotient(int a, int b) { return MathUtil::WrapDiv(a, b); }
int IntRemainder(int a, int b) {
    int remainder = 0;
    MathUtil::DivRem(a, b, remainder);
    return remainder;
}

}  // namespace

using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;
using platform::Vector3Int;
using platform::Vector4;

Vector3 VectorExtensions::Divide(Vector3 a, Vector3 b) { return PerComponent<3>(a, b, Quotient); }
Vector4 VectorExtensions::Divide(Vector4 a, Vector4 b) { return PerComponent<4>(a, b, Quotient); }
Vector2Int VectorExtensions::Divide(Vector2Int a, Vector2Int b) { return PerComponent<2>(a, b, IntQuotient); }
Vector3Int VectorExtensions::Divide(Vector3Int a, Vector3Int b) { return PerComponent<3>(a, b, IntQuotient); }

Vector2 VectorExtensions::Remainder(Vector2 a, Vector2 b) { return PerComponent<2>(a, b, FloatRemainder); }
Vector3 VectorExtensions::Remainder(Vector3 a, Vector3 b) { return PerComponent<3>(a, b, FloatRemainder); }
Vector4 VectorExtensions::Remainder(Vector4 a, Vector4 b) { return PerComponent<4>(a, b, FloatRemainder); }
Vector2Int VectorExtensions::Remainder(Vector2Int a, Vector2Int b) { return PerComponent<2>(a, b, IntRemainder); }
Vector3Int VectorExtensions::Remainder(Vector3Int a, Vector3Int b) { return PerComponent<3>(a, b, IntRemainder); }

Vector2Int VectorExtensions::DivRem(Vector2Int a, Vector2Int b, Vector2Int& result) {
    // Both operands are copies, so `result` may be the caller's own a or b and the quotient still
    // uses the old values. (7, 9) by (2, 4) leaves (1, 1) here and returns (3, 2).
    result = Remainder(a, b);
    return Divide(a, b);
}

Vector3Int VectorExtensions::DivRem(Vector3Int a, Vector3Int b, Vector3Int& result) {
    result = Remainder(a, b);
    return Divide(a, b);
}

Vector2 VectorExtensions::Clamp(const Vector2& value, const Vector2& min, const Vector2& max) {
    // The bounds are not checked for order; each component is limited independently of the others.
    return {platform::Mathf::Clamp(value.x, min.x, max.x), platform::Mathf::Clamp(value.y, min.y, max.y)};
}

Vector3 VectorExtensions::Clamp(const Vector3& value, const Vector3& min, const Vector3& max) {
    return {platform::Mathf::Clamp(value.x, min.x, max.x), platform::Mathf::Clamp(value.y, min.y, max.y),
            platform::Mathf::Clamp(value.z, min.z, max.z)};
}

Vector4 VectorExtensions::Clamp(const Vector4& value, const Vector4& min, const Vector4& max) {
    return {platform::Mathf::Clamp(value.x, min.x, max.x), platform::Mathf::Clamp(value.y, min.y, max.y),
            platform::Mathf::Clamp(value.z, min.z, max.z), platform::Mathf::Clamp(value.w, min.w, max.w)};
}

}  // namespace Orrivane::Util
