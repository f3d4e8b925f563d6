/*
 * Checks that the generator repeats itself from a seed or a saved state and that its draws stay
 * within bounds. Draw turns a generator into a list of integers, so whole sequences compare in one
 * assertion. The restore test works on the shared instance and leaves it reseeded and advanced, so
 * code running after it in the same process must seed it first.
 */
#include "platform/runtime/maths/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace platform {
namespace {

// Takes the generator by reference, so each call advances it and the next call continues the
// sequence.
std::vector<int> Draw(Random& random, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Range(0, 1000));
    }
    return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(42);
    Random other(43);
    const std::vector<int> first = Draw(a, 50);
    EXPECT_EQ(first, Draw(b, 50));
    EXPECT_NE(first, Draw(other, 50));
    a.InitState(42);
    EXPECT_EQ(Draw(a, 50), first);
}

TEST(RandomTest, RestoringTheStateContinuesTheSequence) {
    Random& shared = Random::Shared();
    shared.InitState(7);
    Draw(shared, 10);
    const RandomState saved = shared.state();
    const std::vector<int> expected = Draw(shared, 20);
    // Reseeding and drawing moves the generator off the saved point, so the later match must come
    // from set_state.
    shared.InitState(123);
    Draw(shared, 5);
    shared.set_state(saved);
    EXPECT_EQ(Draw(shared, 20), expected);
    EXPECT_EQ(&Random::Shared(), &shared);
}

TEST(RandomTest, AnAllZeroStateDoesNotStick) {
    Random random;
    random.set_state(RandomState{});
    EXPECT_NE(random.state(), RandomState{});
    const std::vector<int> values = Draw(random, 20);
    EXPECT_NE(values, std::vector<int>(20, values.front()));
}

TEST(RandomTest, IntRangesExcludeTheUpperBound) {
    Random random(1);
    const struct {
        int min;
        int max;
        // Inclusive limits for the result. Reversed arguments still exclude the second one: {3, 0}
        // gives 1 to 3, and equal arguments give that value.
        int low;
        int high;
    } cases[] = {
        {0, 3, 0, 2}, {-5, -4, -5, -5}, {5, 5, 5, 5}, {3, 0, 1, 3}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        for (int i = 0; i < 500; ++i) {
            const int value = random.Range(c.min, c.max);
            EXPECT_GE(value, c.low);
            EXPECT_LE(value, c.high);
        }
    }
}

TEST(RandomTest, FloatsAndPointsStayInTheirShapes) {
    Random random(5);
    bool sawLowHalf = false;
    for (int i = 0; i < 2000; ++i) {
        const float value = random.value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        sawLowHalf = sawLowHalf || value < 0.5f;
        const float ranged = random.Range(-2.0f, 3.0f);
        EXPECT_GE(ranged, -2.0f);
        EXPECT_LE(ranged, 3.0f);
        EXPECT_LE(random.insideUnitSphere().magnitude(), 1.0001f);
        EXPECT_LE(random.insideUnitCircle().magnitude(), 1.0001f);
        EXPECT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawLowHalf);
}

}  // namespace
}  // namespace platform
