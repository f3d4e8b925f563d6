/*
 * Checks the rectangle's geometry: hit tests, overlap, edge and position setters, normalised
 * coordinates and text form. A rectangle is stored as a corner plus a size, so the expected values
 * show which of the two each setter changes. Negative sizes are legal and describe a rectangle
 * that extends backwards from its stored corner; Contains and Overlaps ignore such shapes unless
 * the caller passes true for the inverse argument.
 */
#include "platform/runtime/maths/Rect.h"

#include <gtest/gtest.h>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r{0.0f, 0.0f, 10.0f, 5.0f};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},     {{5.0f, 2.5f}, true},     {{9.999f, 4.999f}, true},
        {{10.0f, 0.0f}, false},   {{0.0f, 5.0f}, false},    {{10.0f, 5.0f}, false},
        {{-0.001f, 1.0f}, false}, {{1.0f, -0.001f}, false}, {{5.0f, 100.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.point));
        EXPECT_EQ(r.Contains(c.point), c.inside);
        EXPECT_EQ(r.Contains(Vector3(c.point, 42.0f)), c.inside);  // z is ignored
    }
}

TEST(RectTest, NegativeSizeContainsNothingUnlessInverseIsAllowed) {
    // Spans x 0 to 10 and y 0 to 5, with (10, 5) as the stored corner. The inclusive and exclusive
    // edges therefore swap sides compared with a positive size.
    const Rect inverted{10.0f, 5.0f, -10.0f, -5.0f};
    struct Case {
        Vector3 point;
        bool insideInverse;
    };
    const Case cases[] = {
        {{5.0f, 2.0f, 0.0f}, true},  {{10.0f, 5.0f, 0.0f}, true},  // the stored corner is the included edge
        {{0.0f, 2.0f, 0.0f}, false},                               // the far edge is excluded
        {{5.0f, 0.0f, 0.0f}, false}, {{11.0f, 2.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.point));
        EXPECT_FALSE(inverted.Contains(c.point));
        EXPECT_FALSE(inverted.Contains(c.point, false));
        EXPECT_EQ(inverted.Contains(c.point, true), c.insideInverse);
    }
}

TEST(RectTest, OverlapsNeedsSharedAreaNotJustATouchingEdge) {
    const Rect a{0.0f, 0.0f, 10.0f, 10.0f};
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{5.0f, 5.0f, 10.0f, 10.0f}, true}, {{10.0f, 0.0f, 5.0f, 5.0f}, false},
        {{0.0f, 10.0f, 5.0f, 5.0f}, false}, {{-5.0f, -5.0f, 5.0f, 5.0f}, false},
        {{2.0f, 2.0f, 1.0f, 1.0f}, true},   {{-1.0f, -1.0f, 20.0f, 20.0f}, true},
        {{9.99f, 9.99f, 1.0f, 1.0f}, true}, {{20.0f, 0.0f, 1.0f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.other));
        EXPECT_EQ(a.Overlaps(c.other), c.overlaps);
        // Overlap is symmetric, so swapping the operands must not change the answer.
        EXPECT_EQ(c.other.Overlaps(a), c.overlaps);
    }
    const Rect inverted{15.0f, 15.0f, -10.0f, -10.0f};  // covers 5..15
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
}

TEST(RectTest, EdgeSettersMoveOneEdgeOnly) {
    Rect r{2.0f, 3.0f, 10.0f, 20.0f};
    // The right edge stays at 2 + 10 = 12, so the width shrinks to 12 - 4 = 8. A min setter has to
    // adjust the size as well as the corner.
    r.set_xMin(4.0f);
    EXPECT_EQ(r, Rect(4.0f, 3.0f, 8.0f, 20.0f));
    r.set_xMax(6.0f);
    EXPECT_EQ(r, Rect(4.0f, 3.0f, 2.0f, 20.0f));
    r.set_yMin(13.0f);
    EXPECT_EQ(r, Rect(4.0f, 13.0f, 2.0f, 10.0f));
    r.set_yMax(14.0f);
    EXPECT_EQ(r, Rect(4.0f, 13.0f, 2.0f, 1.0f));
    // Both max edges stay put at 6 and 14, and these become the new width and height.
    r.set_min({0.0f, 0.0f});
    EXPECT_EQ(r, Rect(0.0f, 0.0f, 6.0f, 14.0f));
    r.set_max({1.0f, 1.0f});
    EXPECT_EQ(r, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    r.set_xMin(3.0f);  // past the max: the width goes negative, as the engine
    EXPECT_EQ(r.width, -2.0f);
}

TEST(RectTest, CenterAndPositionMoveTheWholeRect) {
    Rect r{0.0f, 0.0f, 4.0f, 2.0f};
    EXPECT_TRUE(Near(r.center(), {2.0f, 1.0f}));
    // Moves the corner to the centre minus half the size: 10 - 2 = 8 and 10 - 1 = 9.
    r.set_center({10.0f, 10.0f});
    EXPECT_EQ(r, Rect(8.0f, 9.0f, 4.0f, 2.0f));
    r.set_position({0.0f, 1.0f});
    EXPECT_EQ(r, Rect(0.0f, 1.0f, 4.0f, 2.0f));
    r.set_size({1.0f, 1.0f});
    EXPECT_EQ(r, Rect(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f), Rect(1.0f, 2.0f, 3.0f, 6.0f));
}

TEST(RectTest, NormalizedCoordinatesRoundTripAndClamp) {
    const Rect r{10.0f, 20.0f, 100.0f, 50.0f};
    // (35 - 10) / 100 = 0.25 and (45 - 20) / 50 = 0.5.
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {35.0f, 45.0f}), {0.25f, 0.5f}));
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {0.25f, 0.5f}), {35.0f, 45.0f}));
    // Points outside the rectangle clamp to 0 or 1 on each axis independently, and normalised
    // inputs are clamped the same way in the other direction.
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {-100.0f, 1000.0f}), {0.0f, 1.0f}));
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {2.0f, -1.0f}), {110.0f, 20.0f}));
    // 0.125 is exact in binary, so the loop reaches 1.0 precisely and covers both ends.
    for (float u = 0.0f; u <= 1.0f; u += 0.125f) {
        const Vector2 n{u, 1.0f - u};
        EXPECT_TRUE(Near(Rect::PointToNormalized(r, Rect::NormalizedToPoint(r, n)), n));
    }
}

TEST(RectTest, ToStringAsTheEngine) {
    EXPECT_EQ((Rect{1.0f, 2.5f, 3.0f, 4.0f}).ToString(), "(x:1.00, y:2.50, width:3.00, height:4.00)");
}

}  // namespace
}  // namespace platform
