/*
 * Checks what a collider takes from the objects around it: the rigid body it belongs to, found by
 * looking up the hierarchy, and the position, turn and scale that shape its world bounds.
 */
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include "tests/support/PhysicsFixture.h"

namespace {

using platform::BoxCollider;
using platform::Quaternion;
using platform::Rigidbody;
using platform::SphereCollider;
using platform::Vector3;

class ColliderTest : public testing_support::PhysicsFixture {};

TEST_F(ColliderTest, TheAttachedBodyIsTheNearestOnTheObjectOrAbove) {
    platform::GameObject& ride = Placed("Ride", Vector3::zero());
    platform::GameObject& car = Placed("Car", Vector3::zero());
    platform::GameObject& seat = Placed("Seat", Vector3::zero());
    car.transform().SetParent(&ride.transform());
    seat.transform().SetParent(&car.transform());
    auto* collider = seat.AddComponent<SphereCollider>();
    // Without a body on the object or above it the answer is null. The bodies are then added from
    // the top down after this first lookup, so an answer kept from an earlier call would be wrong.
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    auto* rideBody = ride.AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), rideBody);
    auto* carBody = car.AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), carBody);
}

TEST_F(ColliderTest, ABoxTakesItsObjectsPlacementAndScale) {
    platform::GameObject& pad = Placed("Pad", {0.0f, 0.0f, 4.0f});
    pad.transform().set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    pad.transform().set_localScale({2.0f, 1.0f, 1.0f});
    auto* box = pad.AddComponent<BoxCollider>();
    box->set_center({0.0f, 0.5f, 0.0f});
    box->set_size({1.5f, 1.0f, 1.5f});

    // Local X (scaled 2, so 3 wide) turns onto world -Z.
    EXPECT_EQ(box->bounds().center, Vector3(0.0f, 0.5f, 4.0f));
    // The half sizes swap axes with the turn: local Z gives 1.5 / 2 = 0.75 along world X, and
    // local X gives 1.5 * 2 / 2 = 1.5 along world Z.
    EXPECT_EQ(box->bounds().extents, Vector3(0.75f, 0.5f, 1.5f));
}

TEST_F(ColliderTest, ASphereScalesWithTheLargestAxisAndRejectsANegativeRadius) {
    platform::GameObject& pile = Placed("Pile", Vector3::zero());
    // A negative scale counts by its magnitude, so the largest axis is the 3. The refused radius
    // leaves the old 0.5 in place, and 0.5 * 3 gives the expected 1.5.
    pile.transform().set_localScale({1.0f, -3.0f, 2.0f});
    auto* sphere = pile.AddComponent<SphereCollider>();
    platform::testing::LogRecorder log;
    sphere->set_radius(-2.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(sphere->bounds().extents, Vector3(1.5f, 1.5f, 1.5f));
}

}  // namespace
