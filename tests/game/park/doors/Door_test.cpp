/*
 * Checks which way a door swings and when it closes again, first on the angle function alone and
 * then in a running scene. The scene tests teleport the avatar to the door, let the engine run,
 * and read the result back as a signed yaw and a layer name. The layer tells "Door" at rest from
 * "DoorOpen" while swung. Closing comes from a repeated check, so the tests allow a short delay
 * after the avatar has gone.
 */
#include "game/park/doors/Door.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::Door;

TEST(DoorSwing, AwayFromTheOpenerAndNotAtAllSideOn) {
    // The sign follows the second vector's part along the first: 2 gives 120, -2 gives -120
    // despite the 0.5 sideways, and 0 gives no swing.
    EXPECT_EQ(Door::OpenAngle({0, 0, 1}, {0, 0, 2}), 120.0f);
    EXPECT_EQ(Door::OpenAngle({0, 0, 1}, {0.5f, 0, -2}), -120.0f);
    EXPECT_EQ(Door::OpenAngle({0, 0, 1}, {2, 0, 0}), 0.0f);
}

// A door facing +z beside the avatar's start; the avatar walks up to it from one side and away again.
class DoorTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("Door");
        object->set_layer(platform::LayerMask::NameToLayer("Door"));
        object->transform().set_position({8, 0, 0});
        object->AddComponent<platform::SphereCollider>()->set_isTrigger(true);
        door_ = object->AddComponent<Door>();
        avatar().transform().set_position({-8, 0, 0});
        engine().RunFrames(2);
    }

    float Angle() const {
        // Euler angles are read in the range 0 to 360, so a swing of -120 arrives as 240; taking
        // off 360 restores the sign.
        float y = door_->transform().localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    std::string Layer() const { return platform::LayerMask::LayerToName(door_->gameObject().layer()); }

    Door* door_ = nullptr;
};

TEST_F(DoorTest, TheAvatarInFrontSwingsItOpenAndItClosesOnceTheAvatarIsGone) {
    avatar().transform().set_position({8, 0, 0.3f});
    engine().RunFor(0.5);
    EXPECT_NEAR(Angle(), 120.0f, 0.5f);
    EXPECT_EQ(Layer(), "DoorOpen");
    avatar().transform().set_position({-8, 0, 0});
    const float gone = platform::Time::time();
    ASSERT_TRUE(engine().RunUntil(120, [this] { return Layer() == "Door"; }))
        << "waited for the door to close";
    const float after = platform::Time::time() - gone;
    EXPECT_GE(after, 0.0f);
    EXPECT_LE(after, 0.4f);
    // The layer may be back before the swing has ended, so the angle gets another 0.3 s to reach
    // 0.
    engine().RunFor(0.3);
    EXPECT_NEAR(Angle(), 0.0f, 0.5f);
}

TEST_F(DoorTest, TheAvatarBehindSwingsItTheOtherWay) {
    avatar().transform().set_position({8, 0, -0.3f});
    engine().RunFor(0.5);
    EXPECT_NEAR(Angle(), -120.0f, 0.5f);
}

TEST_F(DoorTest, AWorkerInTheDoorwayDoesNotKeepTheAvatarsDoorOpen) {
    avatar().transform().set_position({8, 0, 0.3f});
    engine().RunFor(0.5);
    platform::GameObject* worker = platform::GameObject::Create("Worker");
    worker->set_layer(platform::LayerMask::NameToLayer("Worker"));
    // At 0.2 from the door the worker is well inside the closing check's reach, and being
    // kinematic it is not pushed away, so the door closes only if the check disregards it.
    worker->transform().set_position({8, 0, 0.2f});
    worker->AddComponent<platform::CapsuleCollider>();
    worker->AddComponent<platform::Rigidbody>()->set_isKinematic(true);
    avatar().transform().set_position({-8, 0, 0});
    EXPECT_TRUE(engine().RunUntil(60, [this] { return Layer() == "Door"; }));
}

// The closing check looks 1.1 around the door: an avatar whose body (0.5 thick) still reaches into that
// sphere keeps the door open; a step further and the next check, at most 0.2 s on, closes it.
TEST_F(DoorTest, TheDoorStaysOpenWhileTheAvatarIsWithinReach) {
    avatar().transform().set_position({8, 0, 0.3f});
    engine().RunFor(0.5);
    avatar().transform().set_position({8, 0, 1.4f});
    engine().RunFor(1.0);
    EXPECT_EQ(Layer(), "DoorOpen") << "the avatar's body is 0.9 from the door";
    // 1.8 less the 0.5 body leaves 1.3, which is outside the 1.1 reach.
    avatar().transform().set_position({8, 0, 1.8f});
    const float gone = platform::Time::time();
    ASSERT_TRUE(engine().RunUntil(60, [this] { return Layer() == "Door"; }))
        << "waited for the door to close";
    EXPECT_LE(platform::Time::time() - gone, 0.25f);
}

}  // namespace
