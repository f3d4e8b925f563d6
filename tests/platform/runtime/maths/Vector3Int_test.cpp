/*
 * Checks the integer vector: rounding from floats, exact arithmetic, conversions, clamping and
 * hashing. Unlike the float vectors, a difference of one in one component makes two values
 * unequal, which is what allows them to serve as hash keys.
 */
#include "platform/runtime/maths/Vector3Int.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

TEST(Vector3IntTest, RoundingFromFloatVectorsRoundsHalvesToEven) {
    struct Case {
        Vector3 v;
        Vector3Int rounded, floored, ceiled;
    };
    // A half goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Adding 0.5
    // and flooring would give 1, 2 and 3 instead.
    const Case cases[] = {
        {{0.5f, 1.5f, 2.5f}, {0, 2, 2}, {0, 1, 2}, {1, 2, 3}},
        {{-0.5f, -1.5f, -2.5f}, {0, -2, -2}, {-1, -2, -3}, {0, -1, -2}},
        {{0.49f, -0.51f, 10.0f}, {0, -1, 10}, {0, -1, 10}, {1, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.v));
        EXPECT_EQ(Vector3Int::RoundToInt(c.v), c.rounded);
        EXPECT_EQ(Vector3Int::FloorToInt(c.v), c.floored);
        EXPECT_EQ(Vector3Int::CeilToInt(c.v), c.ceiled);
    }
}

TEST(Vector3IntTest, ArithmeticAndExactEquality) {
    const Vector3Int a{1, -2, 9};
    EXPECT_EQ(a + Vector3Int::one(), Vector3Int(2, -1, 10));
    EXPECT_EQ(a - Vector3Int::up(), Vector3Int(1, -3, 9));
    EXPECT_EQ(a * 2, Vector3Int(2, -4, 18));
    EXPECT_EQ(a * Vector3Int(0, 1, -1), Vector3Int(0, -2, -9));
    // Integer division drops the remainder: 9 / 2 gives 4.
    EXPECT_EQ(a / 2, Vector3Int(0, -1, 4));
    EXPECT_NE(a, Vector3Int(1, -2, 8));
    // Dividing an int by zero is undefined in C++, so the operator has to throw before it divides.
    EXPECT_THROW(a / 0, std::domain_error);
}

TEST(Vector3IntTest, MagnitudeDistanceAndConversions) {
    EXPECT_FLOAT_EQ((Vector3Int{2, 3, 6}).magnitude(), 7.0f);
    EXPECT_EQ((Vector3Int{2, 3, 6}).sqrMagnitude(), 49);
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {1, 2, 2}), 3.0f);
    const Vector3 asFloat = Vector3Int{1, 2, 3};  // implicit, as the engine
    EXPECT_TRUE(platform::mathtest::Near(asFloat, {1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Vector3Int(Vector2Int{4, 5}), Vector3Int(4, 5, 0));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int{4, 5, 6}), Vector2Int(4, 5));
    Vector3Int v{5, -5, 50};
    // Clamp changes the vector in place, each component against its own limits.
    v.Clamp({0, 0, 0}, {10, 10, 10});
    EXPECT_EQ(v, Vector3Int(5, 0, 10));
    EXPECT_THROW(v[3], std::out_of_range);
}

TEST(Vector3IntTest, UsableAsAHashKey) {
    std::unordered_set<Vector3Int> cells;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            for (int z = 0; z < 4; ++z)
                cells.insert({x, y, z});
        }
    }
    // All 4 * 4 * 4 cells are distinct, so a lower count would mean that different cells compared
    // equal.
    EXPECT_EQ(cells.size(), 64u);
    EXPECT_TRUE(cells.count({3, 0, 2}));
}

}  // namespace
}  // namespace platform
