#include "game/park/maintenance/FailureChanceEvaluator.h"

#include <gtest/gtest.h>

namespace {

using TALMERIX::Maintenance::FailureChanceEvaluator;

struct Roll {
    int probability;
    float lucky;
    // Draws of 0..100 on which the ride breaks.
    int breaks;
};

class FailureChanceEvaluatorTest : public testing::TestWithParam<Roll> {};

// Every one of the 101 draws, counted: the ride breaks when luck plus the draw stays below the chance.
TEST_P(FailureChanceEvaluatorTest, BreaksOnTheDrawsBelowTheChanceLessLuck) {
    const Roll roll = GetParam();
    int broken = 0;
    for (int draw = 0; draw <= 100; ++draw) {
        const bool avoided = FailureChanceEvaluator::IsFailureAvoided(roll.probability, draw, roll.lucky);
        EXPECT_EQ(avoided, roll.lucky + static_cast<float>(draw) >= static_cast<float>(roll.probability))
            << "draw " << draw;
        broken += avoided ? 0 : 1;
    }
    EXPECT_EQ(broken, roll.breaks);
}

INSTANTIATE_TEST_SUITE_P(Chances, FailureChanceEvaluatorTest,
                         testing::Values(Roll{30, 0.0f, 30}, Roll{30, 10.0f, 20}, Roll{10, 10.0f, 0},
                                         Roll{5, 10.0f, 0}, Roll{111, 10.0f, 101}, Roll{0, 0.0f, 0}));

// The draw that a roll of its own makes stays within 0..100: a chance of 101 always breaks, 0 never.
TEST(FailureChanceEvaluator, OwnDrawsStayWithinTheHundredAndOneValues) {
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(FailureChanceEvaluator::IsFailureAvoided(101));
        EXPECT_TRUE(FailureChanceEvaluator::IsFailureAvoided(0));
    }
}

}  // namespace
