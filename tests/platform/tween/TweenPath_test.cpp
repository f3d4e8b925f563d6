/*
 * Checks path geometry without an engine: a ratio from 0 to 1 is a share of the path's length,
 * which PointAt turns into a position and WaypointAt into the index of the last waypoint reached.
 */
#include "platform/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

TEST(TweenPathTest, LinearPathRunsAtConstantSpeedOverUnequalSegments) {
    const TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(path.length(), 4.0f);
    EXPECT_TRUE(mathtest::Near(path.PointAt(0.125f), Vector3(0.5f, 0, 0), 1e-5f));
    EXPECT_TRUE(mathtest::Near(path.PointAt(0.25f), Vector3(1, 0, 0), 1e-5f));
    // The segments measure 1 and 3, so 0.625 of 4 is 2.5: all of the first and 1.5 up the second.
    // A ratio past 1 stays on the last point.
    EXPECT_TRUE(mathtest::Near(path.PointAt(0.625f), Vector3(1, 1.5f, 0), 1e-5f));
    EXPECT_TRUE(mathtest::Near(path.PointAt(2.0f), Vector3(1, 3, 0), 1e-5f));
}

TEST(TweenPathTest, WaypointAtCountsTheWaypointsReached) {
    const TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 10);
    EXPECT_EQ(path.WaypointAt(0.0f), 0);
    EXPECT_EQ(path.WaypointAt(0.24f), 0);
    EXPECT_EQ(path.WaypointAt(0.25f), 1);
    EXPECT_EQ(path.WaypointAt(0.99f), 1);
    EXPECT_EQ(path.WaypointAt(1.0f), 2);
}

TEST(TweenPathTest, CatmullRomCurvesThroughEveryWaypoint) {
    const std::vector<Vector3> waypoints{{0, 0, 0}, {2, 0, 2}, {4, 0, 0}, {6, 0, 2}};
    const TweenPath path(waypoints, PathType::CatmullRom, 10);
    // Longer than the straight segments: it curves between the waypoints.
    EXPECT_GT(path.length(), 3.0f * Vector3::Distance(waypoints[0], waypoints[1]) * 1.01f);
    int reached = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float ratio = static_cast<float>(i) / 1000.0f;
        // Samples lie a thousandth of the length apart, so the first one to report a waypoint is
        // at most one step beyond it; the factor 1.5 leaves some slack.
        while (reached < 3 && path.WaypointAt(ratio) > reached) {
            ++reached;
            EXPECT_LT(Vector3::Distance(path.PointAt(ratio), waypoints[reached]),
                      path.length() / 1000.0f * 1.5f)
                << "waypoint " << reached;
        }
    }
    EXPECT_EQ(reached, 3);
}

TEST(TweenPathTest, PathWithoutLengthStaysOnItsPoint) {
    const TweenPath path({{1, 2, 3}, {1, 2, 3}}, PathType::CatmullRom, 10);
    EXPECT_EQ(path.length(), 0.0f);
    EXPECT_TRUE(mathtest::Near(path.PointAt(0.5f), Vector3(1, 2, 3), 0.0f));
    // With no length, the last waypoint is already reached at ratio 0.
    EXPECT_EQ(path.WaypointAt(0.0f), 1);
}

}  // namespace
}  // namespace platform
