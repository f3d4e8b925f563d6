#include "platform/runtime/maths/Vector2Int.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <unordered_set>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

TEST(Vector2IntTest, RoundingFromFloatVectorsRoundsHalvesToEven) {
    struct Case {
        Vector2 v;
        Vector2Int rounded, floored, ceiled;
    };
    const Case cases[] = {
        {{0.5f, 1.5f}, {0, 2}, {0, 1}, {1, 2}},       {{2.5f, -2.5f}, {2, -2}, {2, -3}, {3, -2}},
        {{-0.5f, -1.5f}, {0, -2}, {-1, -2}, {0, -1}}, {{3.49f, -3.51f}, {3, -4}, {3, -4}, {4, -3}},
        {{7.0f, -7.0f}, {7, -7}, {7, -7}, {7, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.v));
        EXPECT_EQ(Vector2Int::RoundToInt(c.v), c.rounded);
        EXPECT_EQ(Vector2Int::FloorToInt(c.v), c.floored);
        EXPECT_EQ(Vector2Int::CeilToInt(c.v), c.ceiled);
    }
}

TEST(Vector2IntTest, EqualityIsExact) {
    EXPECT_TRUE((Vector2Int{3, -4}) == (Vector2Int{3, -4}));
    EXPECT_FALSE((Vector2Int{3, -4}) == (Vector2Int{3, -3}));
}

TEST(Vector2IntTest, ArithmeticDivisionTruncatesTowardsZero) {
    const Vector2Int a{7, -7};
    EXPECT_EQ(a + Vector2Int(1, 2), Vector2Int(8, -5));
    EXPECT_EQ(a - Vector2Int(1, 2), Vector2Int(6, -9));
    EXPECT_EQ(a * 3, Vector2Int(21, -21));
    EXPECT_EQ(-2 * a, Vector2Int(-14, 14));
    EXPECT_EQ(a * Vector2Int(2, 3), Vector2Int(14, -21));
    EXPECT_EQ(a / 2, Vector2Int(3, -3));
    EXPECT_EQ(-a, Vector2Int(-7, 7));
    EXPECT_THROW(a / 0, std::domain_error);
}

TEST(Vector2IntTest, OverflowWrapsLikeTheEngineInsteadOfUndefinedBehaviour) {
    EXPECT_EQ(Vector2Int(INT_MAX, 0) + Vector2Int(1, 0), Vector2Int(INT_MIN, 0));
    EXPECT_EQ(-Vector2Int(INT_MIN, 0), Vector2Int(INT_MIN, 0));
    EXPECT_EQ(Vector2Int(INT_MIN, 0) / -1, Vector2Int(INT_MIN, 0));
}

TEST(Vector2IntTest, MagnitudeAndDistanceAreFloats) {
    EXPECT_FLOAT_EQ((Vector2Int{3, 4}).magnitude(), 5.0f);
    EXPECT_EQ((Vector2Int{3, 4}).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int::Distance({1, 1}, {2, 2}), 1.41421356f);
    // No int overflow in the float results.
    EXPECT_FLOAT_EQ((Vector2Int{100000, 0}).magnitude(), 100000.0f);
}

TEST(Vector2IntTest, ClampMinMaxAndConversion) {
    Vector2Int v{-5, 12};
    v.Clamp({0, 0}, {10, 10});
    EXPECT_EQ(v, Vector2Int(0, 10));
    EXPECT_EQ(Vector2Int::Min({1, 5}, {3, -2}), Vector2Int(1, -2));
    EXPECT_EQ(Vector2Int::Max({1, 5}, {3, -2}), Vector2Int(3, 5));
    const Vector2 asFloat = Vector2Int{3, -4};  // implicit, as the engine
    EXPECT_TRUE(platform::mathtest::Near(asFloat, {3.0f, -4.0f}));
    EXPECT_EQ(Vector2Int(1, 2)[1], 2);
    EXPECT_THROW(Vector2Int(1, 2)[2], std::out_of_range);
}

TEST(Vector2IntTest, UsableAsAHashKey) {
    std::unordered_set<Vector2Int> cells;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y)
            cells.insert({x, y});
    }
    cells.insert({0, 0});
    EXPECT_EQ(cells.size(), 49u);
    EXPECT_TRUE(cells.count({-3, 2}));
    EXPECT_FALSE(cells.count({4, 0}));
}

}  // namespace
}  // namespace platform
