/*
 * Exercises the touch stick at two levels. The static helpers for the knob's position and the walk
 * direction are checked on bare vectors, while the fixture tests send pointer events to a live
 * stick and read the result from the stick, the avatar and the carried column. A press sets the
 * point that later drags are measured from, and a release undoes what press and drag began.
 */
#include "game/characters/avatar/UIJoystick.h"

#include <gtest/gtest.h>

#include "game/characters/avatar/JoystickPlayerMovement.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/support/AvatarFixture.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using TALMERIX::Component::Players::JoystickPlayerMovement;

TEST(UIJoystickKnobTest, TheKnobStaysWithinItsRangeInTheDragsDirection) {
    EXPECT_EQ(UIJoystick::KnobPosition({30.0f, 40.0f}, 100.0f), Vector2(30.0f, 40.0f));
    // The finger is 250 from the centre, so both parts shrink by 100 / 250 = 0.4: 150 becomes 60
    // and 200 becomes 80.
    const Vector2 far = UIJoystick::KnobPosition({150.0f, 200.0f}, 100.0f);
    EXPECT_NEAR(far.x, 60.0f, 1e-4f);
    EXPECT_NEAR(far.y, 80.0f, 1e-4f);
}

TEST(JoystickWalkTest, UpOnTheStickWalksAlongTheCamerasFlattenedForward) {
    // A camera yawed 90 degrees and pitched down looks along +x.
    const Vector3 forward = platform::Quaternion::Euler(50.0f, 90.0f, 0.0f) * Vector3::forward();
    // Pitched down 50 degrees, the forward's x is only about 0.64. Expecting 1 means the height is
    // dropped and the rest is brought back to full length, so the camera's pitch can't slow the
    // walk.
    const Vector3 walk = JoystickPlayerMovement::WalkDirection({0.0f, 0.0f, 1.0f}, forward);
    EXPECT_NEAR(walk.x, 1.0f, 1e-4f);
    EXPECT_NEAR(walk.y, 0.0f, 1e-4f);
    EXPECT_NEAR(walk.z, 0.0f, 1e-4f);
    EXPECT_EQ(JoystickPlayerMovement::WalkDirection(Vector3::zero(), forward), Vector3::zero());
}

class UIJoystickTest : public testing_support::AvatarTest {
protected:
    // The event system's calls for a finger at `screen`.
    void Down(Vector2 screen) { Send(&UIJoystick::OnPointerDown, screen); }
    void Drag(Vector2 screen) { Send(&UIJoystick::OnDrag, screen); }
    void Up(Vector2 screen) { Send(&UIJoystick::OnPointerUp, screen); }

private:
    // The three handlers share one signature, so a member pointer picks the one to call. Each call
    // gets fresh event data with only the position set.
    void Send(void (UIJoystick::*handler)(platform::PointerEventData&), Vector2 screen) {
        platform::PointerEventData data;
        data.position = screen;
        (stick().*handler)(data);
    }
};

TEST_F(UIJoystickTest, ALongDragWalksAsFastAsAShortOne) {
    Down({500.0f, 500.0f});
    // The finger is 250 above the press, but the knob stops at 100.
    Drag({500.0f, 750.0f});
    EXPECT_TRUE(stick().isDragging);
    EXPECT_TRUE(avatar().moving);
    EXPECT_NEAR(stick().handle->anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_EQ(stick().OneDir(), Vector3(0.0f, 0.0f, 1.0f));

    // Measured from the press at y 500, not from the last drag, so the knob sits at 20. The
    // direction keeps length 1 however short the drag.
    Drag({500.0f, 520.0f});
    EXPECT_NEAR(stick().handle->anchoredPosition().y, 20.0f, 1e-3f);
    EXPECT_EQ(stick().OneDir(), Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(UIJoystickTest, ReleaseEndsTheWalkRecentresTheKnobAndStraightensTheColumn) {
    // The lean is read from a carried item, so the column needs one before the touch.
    HandOver(TALMERIX::TrashType::Cup, 1);
    Down({500.0f, 500.0f});
    EXPECT_LT(column().objHolder->GetChild(0)->localPosition().x, 0.0f) << "touching leans the column";
    Drag({600.0f, 500.0f});
    Up({600.0f, 500.0f});
    EXPECT_FALSE(stick().isDragging);
    EXPECT_FALSE(avatar().moving);
    EXPECT_EQ(stick().handle->anchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(column().objHolder->GetChild(0)->localPosition().x, 0.0f);
}

TEST_F(UIJoystickTest, OnARideOrWhileDisabledTheStickIgnoresTheFinger) {
    Player::PlayerMove(false);
    Drag({600.0f, 500.0f});
    EXPECT_FALSE(stick().isDragging);

    // Movement is allowed again first, so that in the second half only the ride can be what blocks
    // the stick.
    Player::PlayerMove(true);
    avatar().PlayerRideAttraction(true);
    Drag({600.0f, 500.0f});
    Up({600.0f, 500.0f});
    EXPECT_FALSE(stick().isDragging);
}

}  // namespace
