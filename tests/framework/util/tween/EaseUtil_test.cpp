/*
 * Pins down the easing formulas and the curves baked from them. Interpolate maps a progress value
 * through one ease, or through two eases joined at the middle or at a given point, and
 * ToAnimationCurve samples those same forms into keys. The expected numbers include the small
 * misses at 0 and 1 that the formulas really produce, so tidying the ends to exact bounds would
 * break tests. Inputs are not clamped, while an ease type outside the table throws.
 */
#include "framework/util/tween/EaseUtil.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

namespace Orrivane::Util {
namespace {

using platform::AnimationCurve;
using platform::WeightedMode;

// Every ease starts near 0 and ends near 1; the exact ends are what the designers tuned against.
struct EndCase {
    EaseType type;
    float atZero;
    float atOne;
};

class EaseEnds : public ::testing::TestWithParam<EndCase> {};

// EXPECT_FLOAT_EQ allows 4 units in the last place. Near zero that is very tight, so a plain 0
// would not pass for BounceIn's tiny negative start.
TEST_P(EaseEnds, LandOnTheirTunedValues) {
    const EndCase& c = GetParam();
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(c.type, 0.0f), c.atZero);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(c.type, 1.0f), c.atOne);
}

// ExpoIn starts at 2^-10 = 0.0009765625 and ExpoOut ends at 1 - 2^-10. BounceIn's start is 1 minus
// BounceOut's end: 1 - 1.0000002 comes to about -2.4e-07. The elastic eases are left to a test of
// their own with a wider tolerance.
INSTANTIATE_TEST_SUITE_P(
    All, EaseEnds,
    ::testing::Values(EndCase{EaseType::Linear, 0.0f, 1.0f}, EndCase{EaseType::SineIn, 0.0f, 1.0f},
                      EndCase{EaseType::SineOut, 0.0f, 1.0f}, EndCase{EaseType::QuadIn, 0.0f, 1.0f},
                      EndCase{EaseType::QuadOut, 0.0f, 1.0f}, EndCase{EaseType::CubicIn, 0.0f, 1.0f},
                      EndCase{EaseType::CubicOut, 0.0f, 1.0f}, EndCase{EaseType::QuartIn, 0.0f, 1.0f},
                      EndCase{EaseType::QuartOut, 0.0f, 1.0f}, EndCase{EaseType::QuintIn, 0.0f, 1.0f},
                      EndCase{EaseType::QuintOut, 0.0f, 1.0f}, EndCase{EaseType::ExpoIn, 0.0009765625f, 1.0f},
                      EndCase{EaseType::ExpoOut, 0.0f, 0.9990234375f}, EndCase{EaseType::CircIn, 0.0f, 1.0f},
                      EndCase{EaseType::CircOut, 0.0f, 1.0f}, EndCase{EaseType::BackIn, 0.0f, 1.0f},
                      EndCase{EaseType::BackOut, 0.0f, 1.0f},
                      EndCase{EaseType::BounceIn, -2.3841858e-07f, 1.0f},
                      EndCase{EaseType::BounceOut, 0.0f, 1.0000002f}));

TEST(EaseUtilTest, ExpoEndsAreExactPowersOfTwoNotForcedToTheBounds) {
    // Compared exactly, unlike in the table above, because powers of two have no rounding to
    // forgive.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::ExpoIn, 0.0f), 0.0009765625f);
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::ExpoOut, 1.0f), 0.9990234375f);
}

TEST(EaseUtilTest, BounceOutOvershootsOneByTheRoundedBreakpoints) {
    // The value is two float steps above 1, so EXPECT_FLOAT_EQ would also accept a plain 1. Only
    // the exact comparison holds the overshoot in place.
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::BounceOut, 1.0f), 1.0000002f);
    // NaN fails every breakpoint test and takes the last piece, which stays NaN.
    EXPECT_TRUE(std::isnan(EaseUtil::Interpolate(EaseType::BounceOut, NAN)));
}

TEST(EaseUtilTest, ElasticEasesMeetTheirBoundsOnlyAtTheFarEnd) {
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::ElasticOut, 0.0f), 0.0f);
    EXPECT_EQ(EaseUtil::Interpolate(EaseType::ElasticIn, 1.0f), 1.0f);
    // The miss is about half of 2^-10, or 0.000488. ElasticOut mirrors it at the other end, going
    // over 1 by the same amount.
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::ElasticIn, 0.0f), -0.00049f, 0.00001f);
    EXPECT_NEAR(EaseUtil::Interpolate(EaseType::ElasticOut, 1.0f), 1.00049f, 0.00001f);
}

TEST(EaseUtilTest, BackEasesLeaveTheUnitRangeInside) {
    // BackIn first pulls back below its start and BackOut runs past its end, so code fed by these
    // eases must accept values outside 0 to 1.
    EXPECT_LT(EaseUtil::Interpolate(EaseType::BackIn, 0.2f), 0.0f);
    EXPECT_GT(EaseUtil::Interpolate(EaseType::BackOut, 0.8f), 1.0f);
}

TEST(EaseUtilTest, InputsOutsideTheUnitRangeFollowTheFormulas) {
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::Linear, -0.5f), -0.5f);
    // The circle formulas take the square root of 1 - 2 * 2 = -3 here, which gives NaN. NaN
    // compares unequal to itself, hence isnan.
    EXPECT_TRUE(std::isnan(EaseUtil::Interpolate(EaseType::CircIn, 2.0f)));
    EXPECT_TRUE(std::isnan(EaseUtil::Interpolate(EaseType::CircOut, -1.0f)));
}

TEST(EaseUtilTest, PairsJoinAtTheMiddleWithTheMiddleTakingTheSecondEase) {
    // At 0.5 the second ease runs from its own 0. Here both sides would give 0.5, so this line
    // cannot tell which was used; the next pair can.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::ExpoIn, EaseType::ExpoOut, 0.5f), 0.0f * 0.5f + 0.5f);
    // ExpoIn at 0 gives about 0.50049, whereas ExpoOut at 1 would give about 0.49951. The result
    // shows that the second ease owns the middle.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::ExpoOut, EaseType::ExpoIn, 0.5f),
                    EaseUtil::Interpolate(EaseType::ExpoIn, 0.0f) * 0.5f + 0.5f);
    // First half: QuadIn(0.25 * 2) * 0.5 = 0.25 * 0.5 = 0.125. In the next line the second half
    // gives 0.25 * 0.5 + 0.5 = 0.625.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::QuadIn, 0.75f), 0.625f);
}

TEST(EaseUtilTest, PairsJoinAtAGivenPoint) {
    // Up to p: A(t / p) * p; from p: (1 - p) * B((t - p) / (1 - p)) + p.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.125f, 0.25f), 0.0625f);
    // (0.625 - 0.25) / 0.75 = 0.5, squared is 0.25, and 0.75 * 0.25 + 0.25 = 0.4375. Progress
    // comes before the join point in the argument list.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadIn, 0.625f, 0.25f), 0.4375f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::Linear, 0.25f, 0.25f), 0.25f);
}

TEST(EaseUtilTest, ATypeOutsideTheTableThrows) {
    // 21 is the first index past the table, so adding an ease means raising this number as well.
    EXPECT_THROW(EaseUtil::Interpolate(static_cast<EaseType>(21), 0.5f), std::out_of_range);
    EXPECT_THROW(EaseUtil::Interpolate(static_cast<EaseType>(-1), 0.5f), std::out_of_range);
    // Progress 0.5 falls to the second ease, so the bad type is certain to be needed.
    EXPECT_THROW(EaseUtil::Interpolate(EaseType::Linear, static_cast<EaseType>(40), 0.5f), std::out_of_range);
}

// Key times of a baked curve.
std::vector<float> Times(const AnimationCurve& curve) {
    std::vector<float> times;
    for (const auto& key : curve.keys()) {
        times.push_back(key.time);
    }
    return times;
}

TEST(EaseUtilTest, BakingSpacesKeysByOneOverTheCountWithTheLastAtOne) {
    // Starts with keys at 0 and 3 and other values, to show that baking replaces old keys rather
    // than adding to them.
    AnimationCurve curve(AnimationCurve::Linear(0.0f, 5.0f, 3.0f, 7.0f));
    EaseUtil::ToAnimationCurve(&curve, EaseType::QuadIn, 4);
    // Key i sits at i / 4, except the last, which is moved from 0.75 to 1 so that the curve covers
    // the full range. The final gap is therefore twice as wide.
    EXPECT_EQ(Times(curve), (std::vector<float>{0.0f, 0.25f, 0.5f, 1.0f}));
    for (const auto& key : curve.keys()) {
        EXPECT_FLOAT_EQ(key.value, key.time * key.time);
        EXPECT_EQ(key.inTangent, 0.0f);
        EXPECT_EQ(key.outTangent, 0.0f);
        EXPECT_EQ(key.inWeight, 0.0f);
        EXPECT_EQ(key.outWeight, 0.0f);
        // Both is what a caller gets without naming a weighted mode.
        EXPECT_EQ(key.weightedMode, WeightedMode::Both);
    }
}

TEST(EaseUtilTest, BakingFewerThanTwoKeysMakesTwo) {
    // A single key could not hold both ends, so counts of 0 and 1 are raised to 2.
    for (std::uint16_t count : {0, 1}) {
        AnimationCurve curve;
        EaseUtil::ToAnimationCurve(&curve, EaseType::ExpoIn, count, WeightedMode::In);
        EXPECT_EQ(Times(curve), (std::vector<float>{0.0f, 1.0f})) << "keyCount " << count;
        // ExpoIn does not start at 0, so this shows that the first key was sampled from the ease
        // and not just set to zero.
        EXPECT_EQ(curve.keys()[0].value, 0.0009765625f);
        EXPECT_EQ(curve.keys()[0].weightedMode, WeightedMode::In);
    }
}

TEST(EaseUtilTest, BakingPairsSamplesTheJoinedCurve) {
    AnimationCurve middle;
    EaseUtil::ToAnimationCurve(&middle, EaseType::QuadIn, EaseType::Linear, 4);
    // Key 1 lies at 0.25, giving QuadIn(0.5) * 0.5 = 0.125. Key 2 lies on the join at 0.5, where
    // Linear starts.
    EXPECT_FLOAT_EQ(middle.keys()[1].value, 0.125f);
    EXPECT_FLOAT_EQ(middle.keys()[2].value, 0.5f);
    AnimationCurve atPoint;
    // Here the join point 0.25 comes before the key count 4; mixing up the two numbers would still
    // compile.
    EaseUtil::ToAnimationCurve(&atPoint, EaseType::QuadIn, EaseType::QuadIn, 0.25f, 4, WeightedMode::None);
    EXPECT_FLOAT_EQ(atPoint.keys()[2].value,
                    EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadIn, 0.5f, 0.25f));
    EXPECT_EQ(atPoint.keys()[2].weightedMode, WeightedMode::None);
}

TEST(EaseUtilTest, BakingKeepsTheCurvesWrapModes) {
    AnimationCurve curve;
    // Set before baking, since the point is that baking swaps the keys and leaves the rest of the
    // curve alone.
    curve.set_postWrapMode(platform::WrapMode::Loop);
    EaseUtil::ToAnimationCurve(&curve, EaseType::Linear, 3);
    EXPECT_EQ(curve.postWrapMode(), platform::WrapMode::Loop);
    // A null curve is accepted and ignored; returning is all that is asked of this call.
    EaseUtil::ToAnimationCurve(nullptr, EaseType::Linear, 3);
}

}  // namespace
}  // namespace Orrivane::Util
