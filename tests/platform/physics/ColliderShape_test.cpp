/*
 * Checks the geometry of boxes, balls and capsules in world space: whether two overlap, where a
 * ray enters one, and which bounds hold it. The overlap and ray checks are tables of named cases
 * run through one parameterised test each, so a new case needs a row and no code. Touching counts
 * as overlapping, and a ray that starts inside a capsule does not hit it.
 */
#include "platform/physics/ColliderShape.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::Bounds;
using platform::ColliderShape;
using platform::Quaternion;
using platform::Ray;
using platform::RaycastHit;
using platform::Vector3;

const Quaternion kNone = Quaternion::identity();

// The name becomes part of the test's name, so it has to be unique within the table and made of
// letters and digits.
struct OverlapCase {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool overlaps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type. Without it a failure would print the case as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class OverlapTest : public testing::TestWithParam<OverlapCase> {};

// The two shapes of a case are often of different kinds, so each order is asked for: the answer
// must not depend on which shape the call is made on.
TEST_P(OverlapTest, AnswersTheSameBothWays) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    testing::Values(
        OverlapCase{"BoxesFaceToFaceTouch", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Box({2.0f, 0.0f, 0.0f}, Vector3::one(), kNone), true},
        OverlapCase{"BoxesApart", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Box({2.1f, 0.0f, 0.0f}, Vector3::one(), kNone), false},
        // Their world boxes overlap, but the turned box's edge stays clear of the corner.
        OverlapCase{
            "TurnedBoxClearOfACorner", ColliderShape::Box({}, Vector3::one(), kNone),
            ColliderShape::Box({2.3f, 0.0f, 2.3f}, Vector3::one(), Quaternion::Euler(0.0f, 45.0f, 0.0f)),
            false},
        OverlapCase{
            "TurnedBoxReachesAFace", ColliderShape::Box({}, Vector3::one(), kNone),
            ColliderShape::Box({2.3f, 0.0f, 0.0f}, Vector3::one(), Quaternion::Euler(0.0f, 45.0f, 0.0f)),
            true},
        OverlapCase{"BallClearOfABoxCorner", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Sphere({1.6f, 1.6f, 1.6f}, 1.0f), false},
        OverlapCase{"BallOnABoxFace", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Sphere({1.9f, 0.0f, 0.0f}, 1.0f), true},
        OverlapCase{"BallInsideABox", ColliderShape::Box({}, {5.0f, 5.0f, 5.0f}, kNone),
                    ColliderShape::Sphere({1.0f, 1.0f, 1.0f}, 0.1f), true},
        OverlapCase{"CapsuleAcrossABoxMiddle", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Capsule({-5.0f, 1.4f, 0.0f}, {5.0f, 1.4f, 0.0f}, 0.5f), true},
        OverlapCase{"CapsuleOverABox", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Capsule({-5.0f, 1.6f, 0.0f}, {5.0f, 1.6f, 0.0f}, 0.5f), false},
        // Ends and middle far away: the nearest point lies a quarter along, 1.077 from the box's edge.
        OverlapCase{"LongCapsuleGrazesAnEdge", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Capsule({2.0f, 1.4f, -10.0f}, {2.0f, 1.4f, 30.0f}, 1.1f), true},
        OverlapCase{"LongCapsulePassesAnEdge", ColliderShape::Box({}, Vector3::one(), kNone),
                    ColliderShape::Capsule({2.0f, 1.4f, -10.0f}, {2.0f, 1.4f, 30.0f}, 1.05f), false},
        OverlapCase{"CrossedCapsules", ColliderShape::Capsule({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.5f),
                    ColliderShape::Capsule({0.0f, 0.9f, -1.0f}, {0.0f, 0.9f, 1.0f}, 0.5f), true},
        OverlapCase{"CapsulesEndToEndApart",
                    ColliderShape::Capsule({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.5f),
                    ColliderShape::Capsule({0.0f, 2.1f, 0.0f}, {0.0f, 3.0f, 0.0f}, 0.5f), false},
        OverlapCase{"BallsTouching", ColliderShape::Sphere({}, 1.0f),
                    ColliderShape::Sphere({2.0f, 0.0f, 0.0f}, 1.0f), true}),
    [](const auto& info) { return std::string(info.param.name); });

// For a ray that misses, distance and normal are left at zero and are not compared.
struct RayCase {
    const char* name;
    ColliderShape shape;
    Ray ray;
    bool hits;
    float distance;
    Vector3 normal;
};

void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeRayTest : public testing::TestWithParam<RayCase> {};

TEST_P(ShapeRayTest, FindsTheEntryPointAndItsNormal) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    // A wrong answer ends the test here, so the hit is read only after a ray that did hit.
    ASSERT_EQ(c.shape.Raycast(c.ray, 100.0f, hit), c.hits);
    if (c.hits) {
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.point, c.ray.GetPoint(c.distance));
        EXPECT_EQ(hit.normal, c.normal);
    }
}

// Distances run from the ray's origin to the surface. From x = -5 to the box's face at -1 is 4,
// and the normal must come out in world space although the box is turned. From a height of 9 to a
// top at 2 is 7. The upright capsule's top is its upper end at 1 plus the radius 0.5, so from 10
// the ray travels 8.5. A box behind the origin is a miss, even though the ray's line runs through
// it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRayTest,
    testing::Values(RayCase{"TurnedBoxFace",
                            ColliderShape::Box({}, Vector3::one(), Quaternion::Euler(0.0f, 90.0f, 0.0f)),
                            Ray({-5.0f, 0.0f, 0.0f}, Vector3::right()), true, 4.0f, Vector3::left()},
                    RayCase{"BoxTop", ColliderShape::Box({}, {1.0f, 2.0f, 1.0f}, kNone),
                            Ray({0.5f, 9.0f, 0.0f}, Vector3::down()), true, 7.0f, Vector3::up()},
                    RayCase{"PastABox",
                            ColliderShape::Box({}, Vector3::one(), kNone),
                            Ray({0.0f, 1.5f, -5.0f}, Vector3::forward()),
                            false,
                            0.0f,
                            {}},
                    RayCase{"BoxBehind",
                            ColliderShape::Box({}, Vector3::one(), kNone),
                            Ray({0.0f, 0.0f, 5.0f}, Vector3::forward()),
                            false,
                            0.0f,
                            {}},
                    RayCase{"Ball", ColliderShape::Sphere({0.0f, 0.0f, 5.0f}, 1.0f),
                            Ray({}, Vector3::forward()), true, 4.0f, Vector3::back()},
                    RayCase{"CapsuleSide",
                            ColliderShape::Capsule({0.0f, -1.0f, 5.0f}, {0.0f, 1.0f, 5.0f}, 0.5f),
                            Ray({0.0f, 0.5f, 0.0f}, Vector3::forward()), true, 4.5f, Vector3::back()},
                    RayCase{"CapsuleEndAlongItsAxis",
                            ColliderShape::Capsule({0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.5f),
                            Ray({0.0f, 10.0f, 0.0f}, Vector3::down()), true, 8.5f, Vector3::up()},
                    RayCase{"FromInsideACapsule",
                            ColliderShape::Capsule({0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.5f),
                            Ray({}, Vector3::forward()),
                            false,
                            0.0f,
                            {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderShapeTest, RaysStopAtTheirMaximumDistance) {
    RaycastHit hit;
    const ColliderShape ball = ColliderShape::Sphere({0.0f, 0.0f, 5.0f}, 1.0f);
    // The ball's near side is at z = 4, so 3.9 falls short and a maximum of exactly 4 still hits.
    EXPECT_FALSE(ball.Raycast(Ray({}, Vector3::forward()), 3.9f, hit));
    EXPECT_TRUE(ball.Raycast(Ray({}, Vector3::forward()), 4.0f, hit));
}

TEST(ColliderShapeTest, BoundsHoldTheTurnedVolume) {
    const Bounds box =
        ColliderShape::Box({1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, Quaternion::Euler(0.0f, 45.0f, 0.0f))
            .bounds();
    EXPECT_EQ(box.center, Vector3(1.0f, 0.0f, 0.0f));
    // Turned by 45 degrees about Y, half sizes of 1 add up to cos 45 + sin 45 = 1.414 along X and
    // along Z. Y is the turning axis and keeps its 1.
    EXPECT_EQ(box.extents, Vector3(std::sqrt(2.0f), 1.0f, std::sqrt(2.0f)));
    // The bounds are those of the segment grown by the radius on all sides: Y runs from 0 - 0.5 to
    // 2 + 0.5.
    const Bounds capsule = ColliderShape::Capsule({0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, 0.5f).bounds();
    EXPECT_EQ(capsule.min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(capsule.max(), Vector3(0.5f, 2.5f, 0.5f));
}

}  // namespace
