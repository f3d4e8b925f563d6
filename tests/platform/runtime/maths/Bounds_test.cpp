/*
 * Checks the axis-aligned box Bounds: point and box tests, growing, closest points, the corner
 * setters and the text form. A box is a centre with extents, and min, max and size follow from
 * these, so changing one corner moves the centre as well. Many cases use the same constant box,
 * which makes the expected numbers easy to work out.
 */
#include "platform/runtime/maths/Bounds.h"

#include <gtest/gtest.h>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;
using platform::mathtest::Show;

// The constructor takes a centre and a full size, so the extents are half of the 2 given here.
const Bounds kUnit{Vector3::zero(), {2.0f, 2.0f, 2.0f}};  // [-1, 1] on every axis

TEST(BoundsTest, ContainsIncludesTheFaces) {
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The points at 1.0001 show that a face belongs to the box but that no slack is added beyond
    // it.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},     {{1.0f, 1.0f, 1.0f}, true},     {{-1.0f, -1.0f, -1.0f}, true},
        {{1.0f, 0.0f, 0.0f}, true},     {{1.0001f, 0.0f, 0.0f}, false}, {{0.0f, -1.0001f, 0.0f}, false},
        {{0.0f, 0.0f, 1.0001f}, false}, {{0.5f, -0.5f, 0.99f}, true},   {{5.0f, 5.0f, 5.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.point));
        EXPECT_EQ(kUnit.Contains(c.point), c.inside);
    }
}

TEST(BoundsTest, IntersectsCountsTouchingFaces) {
    struct Case {
        Bounds other;
        bool intersects;
    };
    // On each axis the boxes meet when their centres are no further apart than the sum of the
    // extents. With 1 + 1 = 2, a centre at 2 still touches and one at 2.001 does not.
    const Case cases[] = {
        {{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, true},  // faces touch at x = 1
        {{{2.001f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, false},
        {{{2.0f, 2.0f, 2.0f}, {2.0f, 2.0f, 2.0f}}, true},     // corners touch
        {{{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}}, true},     // inside
        {{{0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f}}, true},  // around
        {{{0.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, false},
        {{{0.0f, 0.0f, -1.5f}, {0.0f, 0.0f, 0.0f}}, false},  // a point outside
        {{{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}}, true},   // a point on the face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.other));
        EXPECT_EQ(kUnit.Intersects(c.other), c.intersects);
        // The answer may not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(kUnit), c.intersects);
    }
}

TEST(BoundsTest, EncapsulateGrowsToIncludeAndNeverShrinks) {
    Bounds b = kUnit;
    // The point lies outside on x and z only, so max x moves to 3 and min z to -2 while the other
    // faces stay.
    b.Encapsulate(Vector3{3.0f, 0.0f, -2.0f});
    EXPECT_TRUE(Near(b.min(), {-1.0f, -1.0f, -2.0f}));
    EXPECT_TRUE(Near(b.max(), {3.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(b.Contains({3.0f, 0.0f, -2.0f}));
    const Bounds before = b;
    b.Encapsulate(Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(b, before);
    // The added box spans 9.5 to 10.5 on y, so its far face, not its centre, sets the new max.
    b.Encapsulate(Bounds{{0.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
    EXPECT_TRUE(Near(b.max(), {3.0f, 10.5f, 1.0f}));
    EXPECT_TRUE(Near(b.min(), {-1.0f, -1.0f, -2.0f}));

    // Growing from a point, as code that builds bounds from vertices does.
    Bounds fromPoints{{1.0f, 1.0f, 1.0f}, Vector3::zero()};
    for (const Vector3& p :
         {Vector3{2.0f, -1.0f, 0.0f}, Vector3{0.0f, 4.0f, 1.0f}, Vector3{1.0f, 1.0f, 3.0f}}) {
        fromPoints.Encapsulate(p);
    }
    // The starting point counts as included, and the origin is not added by itself. On y the
    // points run from -1 to 4, which puts the centre at 1.5.
    EXPECT_TRUE(Near(fromPoints.min(), {0.0f, -1.0f, 0.0f}));
    EXPECT_TRUE(Near(fromPoints.max(), {2.0f, 4.0f, 3.0f}));
    EXPECT_TRUE(Near(fromPoints.center, {1.0f, 1.5f, 1.5f}));
}

TEST(BoundsTest, ExpandGrowsTheSize) {
    Bounds b = kUnit;
    // The amount is added to the full size, half on each side, so 2 becomes 3 and not 4.
    b.Expand(1.0f);
    EXPECT_TRUE(Near(b.size(), {3.0f, 3.0f, 3.0f}));
    // Each axis takes its own amount, and a negative one shrinks it: z goes from 3 to 1.
    b.Expand(Vector3{1.0f, 0.0f, -2.0f});
    EXPECT_TRUE(Near(b.size(), {4.0f, 3.0f, 1.0f}));
    EXPECT_TRUE(Near(b.center, Vector3::zero()));
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
    struct Case {
        Vector3 point, closest;
        float sqrDistance;
    };
    // The distance is squared: off the edge it is 2 * 2 + 2 * 2 = 8. A point inside is its own
    // closest point at distance 0.
    const Case cases[] = {
        {{0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, 0.0f},  // inside: the point itself
        {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 0.0f},    // on a corner
        {{3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 4.0f},    // off a face
        {{3.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 8.0f},    // off an edge
        {{2.0f, -2.0f, 2.0f}, {1.0f, -1.0f, 1.0f}, 3.0f},  // off a corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.point));
        EXPECT_TRUE(Near(kUnit.ClosestPoint(c.point), c.closest));
        EXPECT_FLOAT_EQ(kUnit.SqrDistance(c.point), c.sqrDistance);
    }
}

TEST(BoundsTest, MinAndMaxSettersKeepTheOtherCorner) {
    Bounds b = kUnit;
    // The max corner stays put, so both centre and extents change: x now runs from -3 to 1, with
    // its centre at -1.
    b.set_min({-3.0f, 0.0f, -1.0f});
    EXPECT_TRUE(Near(b.max(), {1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Near(b.center, {-1.0f, 0.5f, 0.0f}));
    b.set_max({5.0f, 2.0f, 1.0f});
    EXPECT_TRUE(Near(b.min(), {-3.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(Near(b.size(), {8.0f, 2.0f, 2.0f}));
    // Unlike the corner setters, set_size keeps the centre and moves both corners.
    b.set_size({2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(Near(b.center, {1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(b.extents, {1.0f, 1.0f, 1.0f}));
}

TEST(BoundsTest, ToStringAsTheEngine) {
    // The text shows extents, so a size of 2 is written as 1.00.
    EXPECT_EQ(kUnit.ToString(), "Center: (0.00, 0.00, 0.00), Extents: (1.00, 1.00, 1.00)");
}

}  // namespace
}  // namespace platform
