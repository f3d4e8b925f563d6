/*
 * Checks rotations by what they do to vectors and by the angle between two of them, rather than
 * mainly by components, since a quaternion and its negation are the same rotation. Tables pin down
 * the conventions: angles in degrees, Euler turns in the order Z, X, Y, and the right-hand factor
 * of a product applied first. Seeded random rotations then test general properties such as round
 * trips, inverses and shortest turns. Local helpers compare Euler angles modulo 360 and hold them
 * to one canonical range, so that both the rotation and its chosen description are tested.
 */
#include "platform/runtime/maths/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;
using platform::mathtest::RotationDegreesBetween;
using platform::mathtest::SameRotation;
using platform::mathtest::Show;

// The difference between two angles in degrees, modulo 360, in [0, 180].
float WrappedDifference(float a, float b) {
    // fmod drops whole turns, so 725 and 5 differ by 0. The fold after it handles angles on either
    // side of the wrap: 359.9 and 0.1 differ by 359.8, which becomes 0.2.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

::testing::AssertionResult SameEuler(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // Angles are compared one by one, so triples that describe the same rotation differently, such
    // as (100, 0, 0) and (80, 180, 180), do not match. A NaN makes its comparison false and ends
    // in failure.
    if (WrappedDifference(actual.x, expected.x) <= tolerance &&
        WrappedDifference(actual.y, expected.y) <= tolerance &&
        WrappedDifference(actual.z, expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "euler " << Show(actual) << " is not " << Show(expected);
}

::testing::AssertionResult InCanonicalRange(Vector3 e) {
    for (float a : {e.x, e.y, e.z}) {
        // Negated so that a NaN, which satisfies neither bound, is reported. 360 itself is out of
        // range, so an angle that rounds up to a full turn has to come back as 0.
        if (!(a >= 0.0f && a < 360.0f))
            return ::testing::AssertionFailure() << Show(e) << " leaves [0, 360)";
    }
    // Pitch runs from -90 to 90, which after wrapping is 0 to 90 or 270 to 360. A pitch between
    // those has an equal rotation with y and z half a turn further on, and that is the form
    // required.
    if (e.x > 90.0f && e.x < 270.0f)
        return ::testing::AssertionFailure() << Show(e) << " has x in (90, 270)";
    return ::testing::AssertionSuccess();
}

TEST(QuaternionTest, EulerTurnsAboutEachAxisTheEngineWay) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The single-axis rows settle the direction of each turn, so the combined rows can settle the
    // order. For (0, 90, 90), yawing first would leave up where it is and the roll would then send
    // it to left, not forward.
    const Case cases[] = {
        // Pitch: a positive x turn tips forward down.
        {{90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        {{90.0f, 0.0f, 0.0f}, Vector3::up(), Vector3::forward()},
        {{-90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::up()},
        // Yaw: a positive y turn brings forward to the right (clockwise seen from above).
        {{0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        {{0.0f, 90.0f, 0.0f}, Vector3::right(), Vector3::back()},
        {{0.0f, 180.0f, 0.0f}, Vector3::forward(), Vector3::back()},
        // Roll: a positive z turn brings right to up.
        {{0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        {{0.0f, 0.0f, 90.0f}, Vector3::up(), Vector3::left()},
        // Combined: Z first, then X, then Y.
        {{90.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::forward()},  // Z: right -> up; X: up -> forward
        {{0.0f, 90.0f, 90.0f}, Vector3::up(), Vector3::forward()},     // Z: up -> left; Y: left -> forward
        {{90.0f, 90.0f, 0.0f}, Vector3::up(), Vector3::right()},      // X: up -> forward; Y: forward -> right
        {{90.0f, 90.0f, 90.0f}, Vector3::right(), Vector3::right()},  // Z: -> up; X: -> forward; Y: -> right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Show(c.euler) + " * " + Show(c.input));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected));
    }
}

TEST(QuaternionTest, EulerComposesAngleAxisInZThenXThenYOrder) {
    const Vector3 triples[] = {
        {30.0f, 40.0f, 50.0f}, {-75.0f, 120.0f, 10.0f}, {89.0f, -45.0f, 200.0f},
        {180.0f, 0.0f, 90.0f}, {15.5f, 300.0f, -33.0f}, {400.0f, -400.0f, 720.0f},
    };
    for (const Vector3& e : triples) {
        SCOPED_TRACE(Show(e));
        // The rightmost factor acts on a vector first, so this product rolls about Z, pitches
        // about X and then yaws about Y.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed, 1e-4));
        // The == operator looks at the signed dot product, so a result with its four signs flipped
        // would be refused although it is the same rotation. Either sign is accepted.
        EXPECT_TRUE(Quaternion::Euler(e) == composed ||
                    Quaternion::Euler(e) == Quaternion(-composed.x, -composed.y, -composed.z, -composed.w));
    }
    // The order matters: X, Y, Z composed the other way is a different rotation.
    const Quaternion xyz = Quaternion::AngleAxis(30.0f, Vector3::right()) *
                           Quaternion::AngleAxis(40.0f, Vector3::up()) *
                           Quaternion::AngleAxis(50.0f, Vector3::forward());
    EXPECT_GT(RotationDegreesBetween(Quaternion::Euler(30.0f, 40.0f, 50.0f), xyz), 5.0);
}

TEST(QuaternionTest, EulerAnglesGiveTheCanonicalAngles) {
    struct Case {
        Vector3 in, out;
    };
    // The chosen triple has pitch within 90 degrees of level and is then wrapped into [0, 360).
    // Pitch 100 has gone past the vertical, so it becomes 180 - 100 = 80 with y and z turned by
    // 180. At the upper lock (90, 30, 20) gives y 30 - 20 = 10, at the lower one 30 + 20 = 50, and
    // (90, 0, 45) gives -45, wrapped to 315.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{370.0f, 400.0f, -370.0f}, {10.0f, 40.0f, 350.0f}},
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},  // x stays within [-90, 90]
        {{0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, 270.0f}},
        {{45.0f, 180.0f, 0.0f}, {45.0f, 180.0f, 0.0f}},
        {{0.0f, 359.5f, 0.0f}, {0.0f, 359.5f, 0.0f}},
        {{-60.0f, 10.0f, 170.0f}, {300.0f, 10.0f, 170.0f}},
        // Gimbal lock: at x = +-90 only y - z (or y + z) is defined; z comes back 0.
        {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
        {{270.0f, 45.0f, 0.0f}, {270.0f, 45.0f, 0.0f}},
        {{90.0f, 0.0f, 45.0f}, {90.0f, 315.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Show(c.in));
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.eulerAngles();
        EXPECT_TRUE(InCanonicalRange(e));
        EXPECT_TRUE(SameEuler(e, c.out));
        // The angles may differ from those put in, so the rotation they rebuild is compared as
        // well.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-3));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripEverywhereIncludingNearTheGimbalLock) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
    std::normal_distribution<float> gauss(0.0f, 1.0f);
    std::vector<Quaternion> rotations;
    for (int i = 0; i < 2000; ++i)
        rotations.push_back(Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
    for (int i = 0; i < 2000; ++i) {
        // Four independent normal values point evenly in all directions of 4D space, so
        // normalising them spreads the rotations evenly. Random Euler angles alone would crowd
        // around the vertical pitches.
        rotations.push_back(Quaternion::Normalize({gauss(rng), gauss(rng), gauss(rng), gauss(rng)}));
    }
    // Pitches at and just off +-90 degrees, where y and z become ill-defined.
    for (float offset : {0.0f, 1e-5f, 1e-4f, 1e-3f, 0.01f, 0.1f, 1.0f}) {
        for (float sign : {-1.0f, 1.0f}) {
            for (int i = 0; i < 50; ++i) {
                // Approaches the pole from both sides: 90 - offset is already canonical, while 90
                // + offset has to fold back over the top. The loops add 7 * 2 * 50 * 2 = 1400
                // rotations.
                rotations.push_back(Quaternion::Euler(sign * (90.0f - offset), angle(rng), angle(rng)));
                rotations.push_back(Quaternion::Euler(sign * (90.0f + offset), angle(rng), angle(rng)));
            }
        }
    }
    double worst = 0.0;
    for (const Quaternion& q : rotations) {
        const Vector3 e = q.eulerAngles();
        ASSERT_TRUE(InCanonicalRange(e)) << "for " << Show(q);
        // The angles themselves cannot be compared with the input, because close to the pole very
        // different y and z values give almost the same rotation. What must survive is the
        // rotation rebuilt from them.
        const double apart = RotationDegreesBetween(Quaternion::Euler(e), q);
        worst = std::max(worst, apart);
        ASSERT_LT(apart, 1e-3) << "for " << Show(q) << " euler " << Show(e);
    }
    // Goes into the test report, where a gradual loss of accuracy can be seen while the 1e-3 limit
    // still holds.
    RecordProperty("worst_degrees", std::to_string(worst));
}

TEST(QuaternionTest, EulerAnglesSetterMatchesEuler) {
    Quaternion q = Quaternion::identity();
    q.set_eulerAngles({12.0f, 34.0f, 56.0f});
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(12.0f, 34.0f, 56.0f), 1e-4));
}

TEST(QuaternionTest, AngleAxisAndToAngleAxisRoundTrip) {
    struct Case {
        float angle;
        Vector3 axis;
        float expectedAngle;
        Vector3 expectedAxis;
    };
    // A negative angle returns as a positive one about the reversed axis, so -90 about up becomes
    // 90 about down. 270 stays 270 and is not shortened to 90 the other way, because the
    // quaternion's sign is kept as it is.
    const Case cases[] = {
        {90.0f, Vector3::up(), 90.0f, Vector3::up()},
        {45.0f, {1.0f, 1.0f, 0.0f}, 45.0f, {0.70710678f, 0.70710678f, 0.0f}},
        {30.0f, {0.0f, 0.0f, 5.0f}, 30.0f, Vector3::forward()},  // the axis need not be unit
        {180.0f, Vector3::right(), 180.0f, Vector3::right()},
        {270.0f, Vector3::forward(), 270.0f, Vector3::forward()},
        {-90.0f, Vector3::up(), 90.0f, Vector3::down()},
        {0.0f, Vector3::up(), 0.0f, Vector3::right()},  // no rotation: the engine's (1, 0, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " about " << Show(c.axis));
        // No case expects -1, so an angle that was left unwritten would be noticed.
        float angle = -1.0f;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.expectedAngle, 1e-3f);
        EXPECT_TRUE(Near(axis, c.expectedAxis));
    }
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90.0f, Vector3::up()),
                             Quaternion::Euler(0.0f, 90.0f, 0.0f), 1e-4));
    // A zero axis has no direction to normalise, so the result is the identity and not a division
    // by zero.
    const Quaternion noAxis = Quaternion::AngleAxis(45.0f, Vector3::zero());
    EXPECT_EQ(noAxis.w, 1.0f);
    EXPECT_EQ(noAxis.x, 0.0f);
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUpright) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> coord(-10.0f, 10.0f);
    for (int i = 0; i < 500; ++i) {
        const Vector3 forward{coord(rng), coord(rng), coord(rng)};
        // The direction of a very short vector is too sensitive to rounding to be a useful case.
        if (forward.magnitude() < 0.1f)
            continue;
        SCOPED_TRACE(Show(forward));
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_TRUE(Near(q * Vector3::forward(), forward.normalized(), 1e-5f));
        // Right stays horizontal and up leans up: no roll.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
        // Up tilts back as forward gets steeper, so its y may shrink to 0. A negative value would
        // mean that the object hangs upside down.
        EXPECT_GE((q * Vector3::up()).y, 0.0f);
        // The dot product of a quaternion with itself is its squared length, so this checks for
        // unit length.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationSpecialDirections) {
    struct Case {
        Vector3 forward, up, euler;
    };
    // Input lengths must not matter, as left * 3 with up * 7 shows. When up is parallel to
    // forward, their cross product is zero and cannot supply a sideways axis, so those rows need a
    // rule of their own.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0.0f, 0.0f, 0.0f}},
        {Vector3::right(), Vector3::up(), {0.0f, 90.0f, 0.0f}},
        {Vector3::back(), Vector3::up(), {0.0f, 180.0f, 0.0f}},
        {Vector3::left() * 3.0f, Vector3::up() * 7.0f, {0.0f, 270.0f, 0.0f}},
        {Vector3::down(), Vector3::forward(), {90.0f, 0.0f, 0.0f}},
        {Vector3::forward(), Vector3::right(), {0.0f, 0.0f, 270.0f}},  // up becomes right: a roll
        // Up parallel to forward: the shortest turn from Z, as the engine.
        {Vector3::up(), Vector3::up(), {270.0f, 0.0f, 0.0f}},
        {Vector3::down(), Vector3::up(), {90.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LookRotation " + Show(c.forward) + " up " + Show(c.up));
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
        EXPECT_TRUE(SameEuler(q.eulerAngles(), c.euler));
    }
    // With no direction to face, the identity is returned.
    const Quaternion zero = Quaternion::LookRotation(Vector3::zero());
    EXPECT_EQ(zero.w, 1.0f);
    EXPECT_EQ(zero.y, 0.0f);
}

TEST(QuaternionTest, FromToRotationIsTheShortestTurn) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-5.0f, 5.0f);
    for (int i = 0; i < 500; ++i) {
        const Vector3 from{coord(rng), coord(rng), coord(rng)};
        const Vector3 to{coord(rng), coord(rng), coord(rng)};
        if (from.magnitude() < 0.1f || to.magnitude() < 0.1f)
            continue;
        SCOPED_TRACE(Show(from) + " -> " + Show(to));
        const Quaternion q = Quaternion::FromToRotation(from, to);
        // FromToRotation turns directions and does not stretch, so both sides are reduced to unit
        // length before they are compared.
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized(), 2e-5f));
        // Landing on the target is not enough: an added twist about the target direction would
        // also land there, but with a larger angle than the one between the vectors.
        EXPECT_NEAR(RotationDegreesBetween(q, Quaternion::identity()), Vector3::Angle(from, to), 2e-3);
        // The turn is about the common perpendicular (ToAngleAxis may name it as 360 - a about the reverse
        // axis: like the engine's, the quaternion's sign is not normalised).
        float angle;
        Vector3 axis;
        q.ToAngleAxis(angle, axis);
        if (angle > 180.0f)
            axis = -axis;
        // The cross product fixes the sense of the axis as well as its line, so a turn the wrong
        // way round would show up here as 180 degrees.
        EXPECT_NEAR(Vector3::Angle(axis, Vector3::Cross(from, to)), 0.0f, 0.05f);
    }
}

TEST(QuaternionTest, FromToRotationOfOppositeAndDegenerateVectors) {
    // Opposite vectors have a zero cross product, and every perpendicular axis gives an equally
    // short half turn. So the checks cover where the vector lands and the 180 degrees, but not the
    // axis chosen.
    const Vector3 opposite[] = {
        Vector3::up(), Vector3::forward(), Vector3::right(), {1.0f, 2.0f, 3.0f}, {-0.2f, 0.0f, 9.0f}};
    for (const Vector3& v : opposite) {
        SCOPED_TRACE(Show(v));
        const Quaternion q = Quaternion::FromToRotation(v, -v);
        EXPECT_TRUE(Near(q * v, -v, 1e-4f));
        EXPECT_NEAR(RotationDegreesBetween(q, Quaternion::identity()), 180.0, 1e-3);
    }
    // Parallel vectors that differ only in length need no turn at all.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}),
                             Quaternion::identity(), 1e-4));
    // A zero vector has no direction to turn from. The tolerance of 0 asks for the identity with
    // no rounding error.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()),
                             Quaternion::identity(), 0.0));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()),
                             Quaternion::Euler(0.0f, 90.0f, 0.0f), 1e-4));
}

TEST(QuaternionTest, SlerpHitsEndpointsAndMidpoint) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a, 1e-4));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b, 1e-4));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-4));
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // Clamped t; the unclamped form keeps going.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b, 1e-4));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a, 1e-4));
    // Outside 0 to 1 the turn goes on at the same rate: t 2 reaches 2 * 90 = 180 degrees, and t -1
    // goes back to -90.
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f), 1e-3));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, -1.0f), Quaternion::Euler(0.0f, -90.0f, 0.0f), 1e-3));
}

TEST(QuaternionTest, SlerpMovesAtConstantSpeedAlongTheShorterArc) {
    // A totalDegrees of 0 means that the full angle is not known beforehand; the loop then relies
    // on the measured one. tolerance is in degrees and applies to the points along the way.
    struct Case {
        Quaternion a, b;
        double totalDegrees, tolerance;
    };
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::Euler(0.0f, 170.0f, 0.0f), 170.0, 1e-3},
        {Quaternion::Euler(10.0f, 20.0f, 30.0f), Quaternion::Euler(-50.0f, 100.0f, 0.0f), 0.0, 1e-3},
        // Close rotations take the engine's normalised-lerp path, which is nearly constant speed.
        {Quaternion::identity(), Quaternion::Euler(30.0f, 0.0f, 0.0f), 30.0, 0.1},
        // Ten degrees either side of 0 meet at 0, not at 180.
        {Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 350.0f, 0.0f), 20.0, 0.1},
    };
    for (const Case& c : cases) {
        const double total = RotationDegreesBetween(c.a, c.b);
        if (c.totalDegrees > 0.0) {
            ASSERT_NEAR(total, c.totalDegrees, 1e-3);
        }
        for (int step = 0; step <= 10; ++step) {
            const float t = step / 10.0f;
            SCOPED_TRACE(testing::Message() << Show(c.a) << " -> " << Show(c.b) << " at " << t);
            const Quaternion q = Quaternion::Slerp(c.a, c.b, t);
            // Both distances are needed, because a point off the arc could still match one of
            // them. For 170 degrees at t 0.3, the result must be 51 from the start and 119 from
            // the end.
            EXPECT_NEAR(RotationDegreesBetween(c.a, q), t * total, c.tolerance);
            EXPECT_NEAR(RotationDegreesBetween(q, c.b), (1.0 - t) * total, c.tolerance);
        }
    }
    // The far representation of the same target changes nothing.
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Negating the components keeps the rotation but moves it to the far side of the 4D sphere.
    // Unless the blend flips one end when the dot product is negative, it would travel 270 degrees
    // instead of 90.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), negB, 0.5f),
                             Quaternion::Euler(0, 45, 0), 1e-4));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), negB, 0.5f),
                             Quaternion::Euler(0, 45, 0), 1e-4));
}

TEST(QuaternionTest, LerpIsNormalised) {
    const Quaternion a = Quaternion::Euler(0.0f, 0.0f, 0.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 120.0f, 40.0f);
    // A straight blend of two unit quaternions is shorter than 1 between the ends, so it must be
    // rescaled to remain a rotation. The t of 1.5 takes the same check through the clamp.
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f, 1.5f}) {
        SCOPED_TRACE(t);
        const Quaternion q = Quaternion::Lerp(a, b, t);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 1.5f), b, 1e-4));
    // At the midpoint both ends have equal weight, so the two blends meet. Elsewhere they drift
    // apart, because a normalised straight blend does not turn at constant speed.
    EXPECT_TRUE(
        SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Slerp(a, b, 0.5f), 1e-3));  // symmetric
    EXPECT_GT(RotationDegreesBetween(Quaternion::LerpUnclamped(a, b, 1.5f), b), 10.0);
}

TEST(QuaternionTest, RotateTowardsStepsWithoutOvershooting) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(RotationDegreesBetween(from, step), 30.0, 1e-3);
    EXPECT_NEAR(RotationDegreesBetween(step, to), 60.0, 1e-3);
    const Quaternion past = Quaternion::RotateTowards(from, to, 120.0f);
    EXPECT_TRUE(SameRotation(past, to, 1e-4));
    // A negative step turns away from the target: 30 degrees back leaves 90 + 30 = 120 to go.
    const Quaternion away = Quaternion::RotateTowards(from, to, -30.0f);
    EXPECT_NEAR(RotationDegreesBetween(away, to), 120.0, 1e-3);

    Quaternion q = from;
    int steps = 0;
    // The loop can end because Angle gives exactly 0 once the two rotations are within its
    // tolerance.
    while (Quaternion::Angle(q, to) > 0.0f) {
        const Quaternion next = Quaternion::RotateTowards(q, to, 7.0f);
        ASSERT_LE(RotationDegreesBetween(q, next), 7.0 + 1e-3);
        q = next;
        // Twelve steps of 7 cover 84 degrees and a shortened thirteenth covers the last 6. The
        // limit also keeps a turn that stalls from looping for ever.
        ASSERT_LE(++steps, 13);
    }
    EXPECT_EQ(steps, 13);  // ceil(90 / 7)
}

TEST(QuaternionTest, AngleAndEqualityFollowTheEngineTolerances) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion negQ{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f,
                1e-3f);
    // Multiplying on the right turns about q's own axis, and the angle between the two is 1 degree
    // whichever axis is used.
    EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(1.0f, Vector3::up())), 1.0f, 2e-3f);
    EXPECT_EQ(Quaternion::Angle(q, negQ), 0.0f);  // the same rotation
    // Below the engine's dot tolerance (about 0.16 degrees) the angle is 0 and == holds.
    const Quaternion close = q * Quaternion::AngleAxis(0.05f, Vector3::right());
    // The dot product is the cosine of half the angle: for 0.05 degrees it is about 1 - 1e-7, too
    // near 1 to count as a turn. For 1 degree it is about 1 - 3.8e-5, which does count.
    EXPECT_EQ(Quaternion::Angle(q, close), 0.0f);
    EXPECT_TRUE(q == close);
    EXPECT_TRUE(q != q * Quaternion::AngleAxis(1.0f, Vector3::right()));
    // As in the engine, == compares the signed dot product: q and -q are "different".
    EXPECT_FALSE(q == negQ);
}

TEST(QuaternionTest, InverseUndoesAndMultiplicationComposesRightToLeft) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    std::uniform_real_distribution<float> coord(-3.0f, 3.0f);
    for (int i = 0; i < 200; ++i) {
        const Quaternion a = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
        const Quaternion b = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
        const Vector3 v{coord(rng), coord(rng), coord(rng)};
        EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-5f));
        EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-5f));
        // Multiplying by the inverse gives w near +1, not -1, so the sign-sensitive == can be used
        // here.
        EXPECT_TRUE(a * Quaternion::Inverse(a) == Quaternion::identity());
        // A rotation keeps lengths, so a change here would point to a quaternion that is not of
        // unit length.
        EXPECT_NEAR((a * v).magnitude(), v.magnitude(), 1e-5f);
    }
    // Local versus world: rotating by a then turning about world up.
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    // The pitch acts first and tips forward to down, which lies on the yaw axis and so stays put.
    // In the other order the yaw brings forward to right, which is the pitch axis and is left
    // alone in turn.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::up(), Vector3::forward()));
}

TEST(QuaternionTest, NormalizeGivesUnitLengthOrIdentityForZero) {
    // The length is sqrt(4) = 2, so each component becomes 0.5.
    const Quaternion n = Quaternion::Normalize({1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(Near(Vector4(n.x, n.y, n.z, n.w), {0.5f, 0.5f, 0.5f, 0.5f}));
    // Zero length cannot be divided out, so the identity stands in and later products still hold a
    // valid rotation.
    const Quaternion z = Quaternion::Normalize({0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(z.w, 1.0f);
    Quaternion q{0.0f, 3.0f, 0.0f, 4.0f};
    // The member form changes q in place, unlike the static one above. Its length is sqrt(9 + 16)
    // = 5, which gives 0.6 and 0.8.
    q.Normalize();
    EXPECT_TRUE(Near(Vector4(q.x, q.y, q.z, q.w), {0.0f, 0.6f, 0.0f, 0.8f}));
    // Valid indexes run from 0 for x to 3 for w, so 4 is the first one past the end.
    EXPECT_THROW(q[4], std::out_of_range);
}

TEST(QuaternionTest, ToStringUsesFiveDecimals) {
    // Components print in the order x, y, z, w with trailing zeros kept, so the text has a fixed
    // number of decimals even for whole values.
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace platform
