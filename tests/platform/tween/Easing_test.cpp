/*
 * Checks the easing curves at points whose values can be worked out by hand. One test sweeps the
 * enum for exact ends and for input outside 0 to 1, a parameterised test compares one inner point
 * per curve with a precomputed value, and the last looks at where the two halves of an in-out
 * curve join. Evaluate needs no set-up, so the tests share no state.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOneAndHoldsOutside) {
    // The sweep relies on the enum values being consecutive from Linear to InOutBounce; an ease
    // placed after InOutBounce would go unchecked.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // Compared exactly: a bare exponential 2^(10t - 10) would give about 0.001 at 0, and that
        // must not leak through.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

std::ostream& operator<<(std::ostream& out, const EaseCase& c) {
    return out << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

class EaseFamilyTest : public ::testing::TestWithParam<EaseCase> {};

// The midpoint of In and Out, and the middle of InOut's first half, from the standard equations.
TEST_P(EaseFamilyTest, MatchesTheStandardEquation) {
    EXPECT_NEAR(Easing::Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Families, EaseFamilyTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.25f, 0.03125f}, EaseCase{Ease::InQuint, 0.5f, 0.03125f},
                      EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InOutQuint, 0.25f, 0.015625f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::InCirc, 0.5f, 0.1339746f},
                      EaseCase{Ease::OutCirc, 0.5f, 0.8660254f}, EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f},
                      EaseCase{Ease::InElastic, 0.5f, -0.015625f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
                      EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                      EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(EasingTest, InOutMeetsInTheMiddle) {
    for (const Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutExpo, Ease::InOutElastic,
                            Ease::InOutBack, Ease::InOutBounce}) {
        // Both halves must give 0.5 here, or the motion would jump midway.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-5f) << static_cast<int>(ease);
    }
}

}  // namespace
}  // namespace platform
