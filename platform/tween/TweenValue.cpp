/*
 * Holds the value arithmetic that needs rounding, absolute differences or a type conversion.
 */
#include "platform/tween/TweenValue.h"

#include <cmath>

#include "platform/runtime/maths/Vector4.h"

namespace platform {

int TweenValue::Lerp(int from, int to, float t) {
    // Subtracting in double keeps distant ints from overflowing; 0 to 5 at 0.5 gives 2.5, hence 3.
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
}

float TweenValue::Distance(float from, float to) {
    return std::fabs(to - from);
}

float TweenValue::Distance(int from, int to) {
    return std::fabs(static_cast<float>(to) - static_cast<float>(from));
}

float TweenValue::Distance(Color from, Color to) {
    return Vector4::Distance(static_cast<Vector4>(from), static_cast<Vector4>(to));
}

}  // namespace platform
