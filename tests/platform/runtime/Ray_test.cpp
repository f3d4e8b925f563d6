/*
 * Checks that Ray scales its direction to length 1, so GetPoint takes a distance, and that a zero
 * direction stays zero.
 */
#include "platform/runtime/Ray.h"

#include <gtest/gtest.h>

namespace {

using platform::Ray;
using platform::Vector3;

TEST(RayTest, TheDirectionIsNormalisedAndPointsLieAlongIt) {
    const Ray ray({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 4.0f});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1.0f, 2.0f, 5.5f));
    EXPECT_EQ(Ray({0.0f, 0.0f, 0.0f}, Vector3::zero()).direction, Vector3::zero());
}

}  // namespace
