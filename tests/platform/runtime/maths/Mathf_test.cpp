/*
 * Checks scalar maths helpers against results worked out by hand, mostly through tables whose rows
 * are fed to several related functions at once. Putting related functions on one row shows where
 * they part, such as a clamped blend beside its unclamped twin. Exact equality is used where a
 * result must be a precise value, like a bound or a reached target, and a tolerance where float
 * rounding is expected. The damping tests also carry a velocity variable from call to call,
 * because SmoothDamp both reads it and writes it back.
 */
#include "platform/runtime/maths/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// One input with its nearest, floor and ceiling integers. The float form of Round is compared with
// rounded too, so that number must be exactly representable as a float.
struct RoundCase {
    float value;
    int rounded;
    int floored;
    int ceiled;
};

TEST(MathfTest, RoundingToIntRoundsHalvesToEven) {
    // An exact half goes to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4. The rows
    // at 2.49999 and 2.50001 show that values just beside a half round normally. 1e9 lies above
    // 2^24, where floats are whole numbers, and still fits in an int.
    const RoundCase cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {2.49999f, 2, 2, 3},
        {2.50001f, 3, 2, 3},
        {-0.4f, 0, -1, 0},
        {7.0f, 7, 7, 7},
        {-7.0f, -7, -7, -7},
        {1e9f, 1000000000, 1000000000, 1000000000},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded);
        // A negative zero, which -0.5 or -0.4 may round to, still equals the 0 in the table,
        // because == ignores the sign of zero.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded));
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floored);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceiled);
    }
}

TEST(MathfTest, IntConversionsOutOfRangeGiveIntMinInsteadOfUndefinedBehaviour) {
    // 3e9 is above INT_MAX (2147483647), -3e9 is below INT_MIN, and NaN and infinity have no
    // integer value. A bare cast of these is undefined in C++, so the conversions must settle on
    // one result.
    const float cases[] = {std::numeric_limits<float>::quiet_NaN(), 3e9f, -3e9f, Mathf::Infinity};
    for (float value : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Mathf::RoundToInt(value), INT_MIN);
        EXPECT_EQ(Mathf::FloorToInt(value), INT_MIN);
        EXPECT_EQ(Mathf::CeilToInt(value), INT_MIN);
    }
}

TEST(MathfTest, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it also counts as non-negative. The 1e-30 inputs
    // show that there is no dead zone around zero.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(1e-30f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(-Mathf::Infinity), -1.0f);
}

TEST(MathfTest, LerpClampsAndLerpUnclampedExtrapolates) {
    struct Case {
        float a, b, t, lerp, unclamped;
    };
    // A t outside 0 to 1 separates the two functions: for t 1.5 between 0 and 10, Lerp stops at 10
    // while LerpUnclamped gives 10 * 1.5 = 15.
    const Case cases[] = {
        {0.0f, 10.0f, 0.25f, 2.5f, 2.5f},  {0.0f, 10.0f, 1.5f, 10.0f, 15.0f},
        {0.0f, 10.0f, -0.5f, 0.0f, -5.0f}, {10.0f, 0.0f, 0.25f, 7.5f, 7.5f},
        {-4.0f, 4.0f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.lerp);
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
    }
}

TEST(MathfTest, InverseLerpClampsAndIsZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // A reversed range works because both differences change sign together: (15 - 20) / (10 - 20)
    // = 0.5, and for 12, -8 / -10 = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 5.0f), 0.0f);
    // With equal ends the division would be by zero, so the answer is 0 whatever the value, even
    // for 100, which lies beyond both ends.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 100.0f), 0.0f);
}

TEST(MathfTest, ClampKeepsTheBounds) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(2.0f, 0.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(7, 1, 5), 5);
    // Values barely outside the range must come back as the bound itself, hence equality without a
    // tolerance.
    EXPECT_EQ(Mathf::Clamp01(1.0001f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.0001f), 0.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // The rows cover steps longer than the gap, equal to it and shorter. From 5 to -5, a step of 3
    // gives 2, and a step of 30 stops at -5.
    const Case cases[] = {
        {0.0f, 1.0f, 2.0f, 1.0f},   {0.0f, 1.0f, 1.0f, 1.0f},    {0.0f, 1.0f, 0.25f, 0.25f},
        {5.0f, -5.0f, 3.0f, 2.0f},  {5.0f, -5.0f, 30.0f, -5.0f}, {2.0f, 2.0f, 0.5f, 2.0f},
        {0.0f, 1.0f, -0.5f, -0.5f},  // a negative step moves away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
    // Repeated steps land exactly on the target and stay.
    float value = 0.0f;
    // 0.1f has no exact binary form, so ten steps need not add up to 1. Twelve leave room for an
    // extra step to close the remainder, and the exact check then needs the target itself to be
    // returned.
    for (int i = 0; i < 12; ++i)
        value = Mathf::MoveTowards(value, 1.0f, 0.1f);
    EXPECT_EQ(value, 1.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeToMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // Half a unit at 1e6 is a relative gap of 5e-7 and passes, while 2 units is 2e-6 and fails.
    // Near 1, a gap of just 1e-5 is already too much.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // A purely relative tolerance shrinks to nothing near zero, so a tiny absolute margin must
    // take over: seven Epsilons fall within it and 1e-30 does not.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 7.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeAndLargeValues) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat stays in [0, length), so t 2 wraps to 0, whereas PingPong climbs to 2 and comes back
    // over a period of twice the length. For t 7.25, Repeat gives 7.25 - 6 = 1.25, and PingPong
    // folds 7.25 - 4 = 3.25 into 4 - 3.25 = 0.75.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f, 0.0f},  {1.0f, 2.0f, 1.0f, 1.0f},  {2.0f, 2.0f, 0.0f, 2.0f},
        {3.0f, 2.0f, 1.0f, 1.0f},  {4.0f, 2.0f, 0.0f, 0.0f},  {5.5f, 2.0f, 1.5f, 1.5f},
        {-0.5f, 2.0f, 1.5f, 0.5f}, {-3.0f, 2.0f, 1.0f, 1.0f}, {7.25f, 2.0f, 1.25f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " length " << c.length);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }
}

TEST(MathfTest, AnglesTakeTheShortWayAround) {
    struct Case {
        float current, target, delta;
    };
    // Results lie in (-180, 180], so an exact half turn is +180 in both directions. For 720 to
    // -719, the raw difference of -1439 plus four turns gives 1.
    const Case cases[] = {
        {0.0f, 190.0f, -170.0f}, {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},
        {0.0f, 180.0f, 180.0f},  {180.0f, 0.0f, 180.0f},  {0.0f, 540.0f, 180.0f},
        {1080.0f, 0.0f, 0.0f},   {-30.0f, 30.0f, 60.0f},  {720.0f, -719.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    }

    // LerpAngle goes through 360, not back through 180, and does not wrap its result.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    // The short way from 10 to 350 is -20, so halfway is 10 - 10 = 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);  // t clamped to 1

    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
    // Within reach: the target as given (not an unwrapped 370).
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, SmoothStepEasesBetweenTheEnds) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    // The easing curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, behind the
    // linear 0.25.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.25f), 2.0f + 2.0f * 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, -3.0f), 2.0f);
    // Without clamping, t 3 would make the cubic 27 - 54 = -27 and throw the result to -52.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 3.0f), 4.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershootingAndRespectsMaxSpeed) {
    struct Case {
        float start, target, smoothTime, maxSpeed;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, Mathf::Infinity},
        {10.0f, -4.0f, 0.1f, Mathf::Infinity},
        {0.0f, 100.0f, 0.5f, 20.0f},
        {0.0f, 1.0f, 0.0f, Mathf::Infinity},  // smoothTime 0 is taken as 0.0001
    };
    const float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " smooth " << c.smoothTime);
        float value = c.start;
        float velocity = 0.0f;
        // Multiplying by direction lets one pair of assertions serve rising and falling motion:
        // progress is then positive, and so is a value beyond the target.
        const float direction = c.target > c.start ? 1.0f : -1.0f;
        // Ten simulated seconds. The capped case needs at least 100 / 20 = 5 of them to arrive,
        // which leaves time to settle. velocity must persist between frames, or the motion would
        // restart from rest each time.
        for (int frame = 0; frame < 600; ++frame) {
            const float previous = value;
            value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, dt);
            ASSERT_GE((value - previous) * direction, 0.0f) << "moved backwards at frame " << frame;
            ASSERT_LE((value - c.target) * direction, 0.0f) << "overshot at frame " << frame;
            // An infinite cap sets no bound to test. For the capped case the limit is 20 / 60,
            // about 0.333 a frame, and the factor 1.001 absorbs float rounding.
            if (std::isfinite(c.maxSpeed)) {
                ASSERT_LE(std::fabs(value - previous), c.maxSpeed * dt * 1.001f)
                    << "too fast at frame " << frame;
            }
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
}

TEST(MathfTest, SmoothDampArrivingInOneStepStopsAtTheTarget) {
    // Moving fast towards the target, one long step would carry it past: it stops there instead.
    float velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 1.0f);
    // Arrival must clear the velocity too, since leftover speed would be fed into the next call.
    EXPECT_EQ(velocity, 0.0f);
    velocity = -100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, -1.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), -1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A very stiff spring gets close in one step but, not passing the target, keeps its small velocity.
    velocity = 0.0f;
    const float stiff = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.01f, Mathf::Infinity, 1.0f);
    EXPECT_GT(stiff, 0.999f);
    EXPECT_LT(stiff, 1.0f);
    // At the target with a zero step: no NaN velocity.
    velocity = 0.0f;
    // Distance moved over elapsed time would be 0 / 0 here, and a NaN velocity would spoil later
    // calls.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampAngleTakesTheShortWay) {
    float velocity = 0.0f;
    float angle = 350.0f;
    // Six simulated seconds are thirty times the smooth time, so the angle has settled by the end.
    // It is not wrapped on the way.
    for (int i = 0; i < 300; ++i)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(angle, 370.0f, 1e-2f);  // via 360, not back through 180
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    // Zero maps to itself but is not a power of two. Ties go up: 3 is as far from 2 as from 4 and
    // gives 4, and 12 gives 16, while 11 is 3 away from 8 and 5 away from 16, so it gives 8.
    const Case cases[] = {
        {0, 0, 0, false},   {1, 1, 1, true},          {2, 2, 2, true},           {3, 4, 4, false},
        {5, 8, 4, false},   {6, 8, 8, false},         {7, 8, 8, false},          {12, 16, 16, false},
        {11, 16, 8, false}, {1024, 1024, 1024, true}, {1025, 2048, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    }
}

TEST(MathfTest, MinAndMaxOfLists) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
    // An empty list has no first element to start from, so 0 is the agreed answer.
    EXPECT_EQ(Mathf::Min({}), 0.0f);
    EXPECT_EQ(Mathf::Max({}), 0.0f);
}

}  // namespace
}  // namespace platform
