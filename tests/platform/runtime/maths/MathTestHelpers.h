/*
 * Lets the maths tests compare floating-point results within a tolerance. The checks return an
 * AssertionResult, so they go inside EXPECT_TRUE and bring their own failure text, built with
 * Show. Vectors and colours are compared component by component, while rotations are compared by
 * the angle between them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/runtime/maths/Vector4.h"

// Tolerant comparisons for the maths tests, with messages that show both values in full.
namespace platform::mathtest {

// Takes any type that can be written to a stream with <<.
template <typename T>
std::string Show(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Each component is checked by itself, so this is not a limit on distance. As with the overloads
// below, a NaN on either side fails, because comparisons with NaN are false, and a tolerance of 0
// asks for equal values.
inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
}

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
}

inline ::testing::AssertionResult Near(Vector4 actual, Vector4 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance && std::fabs(actual.w - expected.w) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
}

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-5f) {
    // The comparison itself is that of Vector4; the streamed text adds both values in colour form
    // to its message.
    return Near(static_cast<Vector4>(actual), static_cast<Vector4>(expected), tolerance)
           << " (colours " << Show(actual) << " and " << Show(expected) << ")";
}

// The angle in degrees between the rotations two quaternions stand for (q and -q are the same), computed in
// double so that tests can ask for much finer agreement than Quaternion::Angle's 1e-6 dot cut-off.
inline double RotationDegreesBetween(Quaternion a, Quaternion b) {
    // Dividing by both lengths below means the inputs need not be of unit length. A zero
    // quaternion makes the result NaN, which SameRotation then counts as a failure.
    const double lenA =
        std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z + double(a.w) * a.w);
    const double lenB =
        std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z + double(b.w) * b.w);
    double dot =
        (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w) / (lenA * lenB);
    // q and -q give dots of opposite sign, and the absolute value folds them together.
    dot = std::fabs(dot);
    // Rounding can lift the dot just above 1, where acos would return NaN for two equal rotations.
    if (dot > 1.0)
        dot = 1.0;
    // The dot is the cosine of half the angle, hence the factor of 2: a dot of 0.7071 means 45
    // degrees, so the rotations are 90 apart.
    return 2.0 * std::acos(dot) * 180.0 / 3.14159265358979323846;
}

inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               double degrees = 1e-3) {
    const double apart = RotationDegreesBetween(actual, expected);
    if (apart <= degrees)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is " << apart << " degrees from "
                                         << Show(expected) << " (allowed " << degrees << ")";
}

}  // namespace platform::mathtest
