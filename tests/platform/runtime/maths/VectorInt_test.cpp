/*
 * Runs one set of typed tests over Vector2Int and Vector3Int, covering rounding, equality,
 * arithmetic, overflow, lengths, clamping, conversion and hashing. The IntVector traits give each
 * type its component count and matching float vector. Make and MakeFloat use them to cut
 * three-value arrays down to size, so one table of expected values serves both types. A separate
 * plain test covers conversion between the two sizes.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <unordered_set>

#include "platform/runtime/maths/Vector2Int.h"
#include "platform/runtime/maths/Vector3Int.h"
#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

// The two integer vectors follow one set of rules; each test runs on both, with the values below written
// for three components and cut to the type's own.
template <typename V>
struct IntVector;
// The primary template is declared but not defined, so using the helpers with a type that has no
// specialisation fails to compile.
template <>
struct IntVector<Vector2Int> {
    static constexpr int kSize = 2;
    using Float = Vector2;
};
template <>
struct IntVector<Vector3Int> {
    static constexpr int kSize = 3;
    using Float = Vector3;
};

template <typename V>
constexpr int kSize = IntVector<V>::kSize;

// A vector of the first components of `values`.
template <typename V>
V Make(std::array<int, 3> values) {
    V v;
    // Stops at the type's own size: for Vector2Int the third value is ignored, and writing v[2]
    // would be out of range.
    for (int i = 0; i < kSize<V>; ++i) {
        v[i] = values[i];
    }
    return v;
}

// Float counterpart of Make; the return type comes from the traits, so V must be named explicitly
// at the call.
template <typename V>
typename IntVector<V>::Float MakeFloat(std::array<float, 3> values) {
    typename IntVector<V>::Float v;
    for (int i = 0; i < kSize<V>; ++i) {
        v[i] = values[i];
    }
    return v;
}

template <typename V>
class VectorIntTest : public ::testing::Test {};

using IntVectors = ::testing::Types<Vector2Int, Vector3Int>;
// Instantiates each TYPED_TEST once per listed type, with TypeParam naming the current one. A new
// vector type needs an IntVector specialisation as well as an entry in the list.
TYPED_TEST_SUITE(VectorIntTest, IntVectors);

TYPED_TEST(VectorIntTest, RoundingFromFloatVectorsRoundsHalvesToEven) {
    using V = TypeParam;
    struct Case {
        std::array<float, 3> v;
        std::array<int, 3> rounded, floored, ceiled;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Negative values
    // tell floor from truncation: -2.5 floors to -3 and its ceiling is -2. Third-column values are
    // tested on Vector3Int alone.
    const Case cases[] = {
        {{0.5f, 1.5f, 2.5f}, {0, 2, 2}, {0, 1, 2}, {1, 2, 3}},
        {{2.5f, -2.5f, -0.5f}, {2, -2, 0}, {2, -3, -1}, {3, -2, 0}},
        {{-0.5f, -1.5f, -2.5f}, {0, -2, -2}, {-1, -2, -3}, {0, -1, -2}},
        {{3.49f, -3.51f, 0.0f}, {3, -4, 0}, {3, -4, 0}, {4, -3, 0}},
        {{0.49f, -0.51f, 10.0f}, {0, -1, 10}, {0, -1, 10}, {1, 0, 10}},
        {{7.0f, -7.0f, 7.0f}, {7, -7, 7}, {7, -7, 7}, {7, -7, 7}},
    };
    for (const Case& c : cases) {
        const auto v = MakeFloat<V>(c.v);
        SCOPED_TRACE(mathtest::Show(v));
        EXPECT_EQ(V::RoundToInt(v), Make<V>(c.rounded));
        EXPECT_EQ(V::FloorToInt(v), Make<V>(c.floored));
        EXPECT_EQ(V::CeilToInt(v), Make<V>(c.ceiled));
    }
}

TYPED_TEST(VectorIntTest, EqualityIsExactInEveryComponent) {
    using V = TypeParam;
    const V v = Make<V>({3, -4, 5});
    EXPECT_TRUE(v == Make<V>({3, -4, 5}));
    // Changes one component at a time, so a comparison that skips a component fails with its index
    // in the message.
    for (int i = 0; i < kSize<V>; ++i) {
        V other = v;
        other[i] += 1;
        EXPECT_FALSE(v == other) << "component " << i;
        EXPECT_TRUE(v != other) << "component " << i;
    }
}

TYPED_TEST(VectorIntTest, ArithmeticDivisionTruncatesTowardsZero) {
    using V = TypeParam;
    const V a = Make<V>({7, -7, 9});
    EXPECT_EQ(a + Make<V>({1, 2, 3}), Make<V>({8, -5, 12}));
    EXPECT_EQ(a - Make<V>({1, 2, 3}), Make<V>({6, -9, 6}));
    EXPECT_EQ(a + V::one(), Make<V>({8, -6, 10}));
    // up() has 1 in y and 0 elsewhere, so -7 becomes -8 and the other components stay.
    EXPECT_EQ(a - V::up(), Make<V>({7, -8, 9}));
    EXPECT_EQ(a * 3, Make<V>({21, -21, 27}));
    EXPECT_EQ(-2 * a, Make<V>({-14, 14, -18}));
    EXPECT_EQ(a * Make<V>({2, 3, -1}), Make<V>({14, -21, -9}));
    // -7 / 2 gives -3; rounding down would give -4.
    EXPECT_EQ(a / 2, Make<V>({3, -3, 4}));
    EXPECT_EQ(-a, Make<V>({-7, 7, -9}));
    EXPECT_THROW(a / 0, std::domain_error);
}

TYPED_TEST(VectorIntTest, OverflowWrapsLikeTheEngineInsteadOfUndefinedBehaviour) {
    using V = TypeParam;
    EXPECT_EQ(Make<V>({INT_MAX, 0, 0}) + Make<V>({1, 0, 0}), Make<V>({INT_MIN, 0, 0}));
    // Negating INT_MIN has no int result, so two's complement wrapping gives INT_MIN again.
    // Dividing it by -1 below hits the same limit, and the plain int expression would be undefined
    // there.
    EXPECT_EQ(-Make<V>({INT_MIN, 0, 0}), Make<V>({INT_MIN, 0, 0}));
    EXPECT_EQ(Make<V>({INT_MIN, 0, 0}) / -1, Make<V>({INT_MIN, 0, 0}));
    // Twice INT_MAX is 4294967294, which is -2 modulo 2^32.
    EXPECT_EQ(Make<V>({INT_MAX, 0, 0}) * 2, Make<V>({-2, 0, 0}));
}

TYPED_TEST(VectorIntTest, MagnitudeAndDistanceAreFloats) {
    using V = TypeParam;
    // 3-4-5 in the plane; 3-4-12-13 with the third component.
    const V v = Make<V>({3, 4, 12});
    EXPECT_FLOAT_EQ(v.magnitude(), kSize<V> == 2 ? 5.0f : 13.0f);
    EXPECT_EQ(v.sqrMagnitude(), kSize<V> == 2 ? 25 : 169);
    // The points differ by 1 in each component, so the distance is the square root of the
    // component count.
    EXPECT_FLOAT_EQ(V::Distance(V::one(), Make<V>({2, 2, 2})), std::sqrt(static_cast<float>(kSize<V>)));
    // No int overflow in the float results.
    EXPECT_FLOAT_EQ(Make<V>({100000, 0, 0}).magnitude(), 100000.0f);
}

TYPED_TEST(VectorIntTest, ClampMinMaxIndexAndFloatConversion) {
    using V = TypeParam;
    V v = Make<V>({-5, 12, 50});
    // Clamp changes v in place: -5 rises to 0, and 12 and 50 drop to 10.
    v.Clamp(V::zero(), Make<V>({10, 10, 10}));
    EXPECT_EQ(v, Make<V>({0, 10, 10}));
    EXPECT_EQ(V::Min(Make<V>({1, 5, 3}), Make<V>({3, -2, 4})), Make<V>({1, -2, 3}));
    EXPECT_EQ(V::Max(Make<V>({1, 5, 3}), Make<V>({3, -2, 4})), Make<V>({3, 5, 4}));
    const typename IntVector<V>::Float asFloat = Make<V>({3, -4, 5});  // implicit, as the engine
    EXPECT_TRUE(mathtest::Near(asFloat, MakeFloat<V>({3.0f, -4.0f, 5.0f})));
    EXPECT_EQ(Make<V>({1, 2, 3})[1], 2);
    // The first index past the end depends on the type, so index 2 must throw for Vector2Int even
    // though Make was given three values.
    EXPECT_THROW(Make<V>({1, 2, 3})[kSize<V>], std::out_of_range);
    EXPECT_THROW(Make<V>({1, 2, 3})[-1], std::out_of_range);
}

TYPED_TEST(VectorIntTest, UsableAsAHashKey) {
    using V = TypeParam;
    std::unordered_set<V> cells;
    // The spans give 7 * 7 = 49 cells in two dimensions and 4 * 4 * 4 = 64 in three.
    const int span = kSize<V> == 2 ? 7 : 4;
    for (int x = 0; x < span; ++x) {
        for (int y = 0; y < span; ++y) {
            // Make drops z for Vector2Int, so more than one pass here would just insert
            // duplicates.
            for (int z = 0; z < (kSize<V> == 2 ? 1 : span); ++z) {
                cells.insert(Make<V>({x - 3, y - 3, z - 3}));
            }
        }
    }
    // Already inserted when the loop counters stood at 3 (z only matters in three dimensions), so
    // the size must not grow.
    cells.insert(Make<V>({0, 0, 0}));
    EXPECT_EQ(cells.size(), kSize<V> == 2 ? 49u : 64u);
    EXPECT_TRUE(cells.count(Make<V>({-3, 0, -1})));
    EXPECT_FALSE(cells.count(Make<V>({4, 0, 0})));
}

// Between the two sizes: z is 0 on the way up and dropped on the way down, both explicit as in the engine.
TEST(VectorIntConversionTest, ThreeComponentsToTwoAndBack) {
    EXPECT_EQ(Vector3Int(Vector2Int{4, 5}), Vector3Int(4, 5, 0));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int{4, 5, 6}), Vector2Int(4, 5));
}

}  // namespace
}  // namespace platform
