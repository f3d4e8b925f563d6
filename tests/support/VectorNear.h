#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/maths/Vector3.h"

namespace testing_support {

// Expects each axis of `actual` within `tolerance` of `expected`.
inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected,
                       float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testing_support
