/*
 * Checks that a ray normalises its direction on construction, walks along it by distance and
 * prints with two decimals.
 */
#include "platform/runtime/maths/Ray.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::Ray;
using platform::Vector3;

TEST(RayTest, KeepsItsDirectionAtLengthOneAndWalksAlongIt) {
    // The direction given has length 4, yet distance 2.5 lands at z = 2.5, not 10.
    const Ray ray({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1.0f, 0.0f, 2.5f));
    EXPECT_EQ(Ray(Vector3::zero(), Vector3::zero()).direction, Vector3::zero());
}

TEST(RayTest, PrintsOriginAndDirection) {
    std::ostringstream out;
    out << Ray(Vector3::zero(), Vector3::up());
    EXPECT_EQ(out.str(), "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 1.00, 0.00)");
}

}  // namespace
