/*
 * Checks how queued input events become the state that game code reads. Pointer, finger, axis and
 * key calls only record events; Input::BeginFrame applies them, so each test feeds events, begins
 * a frame and then reads. Presses and releases show as edges for one frame, while held state lasts
 * until a release is applied.
 */
#include "platform/core/input/Input.h"

#include <gtest/gtest.h>

namespace {

using platform::Input;
using platform::TouchPhase;

class InputTest : public testing::Test {
protected:
    // Input keeps static state, so it is cleared on both sides of a test to stop held keys or
    // touches leaking into the next one.
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, APressMoveReleaseGoesThroughTheTouchPhases) {
    Input::PointerDown({10, 10});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // A frame without new events: the touch stays but turns Stationary, and the down edge is gone.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::PointerMove({30, 10});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move is measured from the press at x = 10, so 30 - 10 gives 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, platform::Vector2(20, 0));

    Input::PointerUp({30, 10});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // The ended touch is reported for exactly one frame, then dropped.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Further fingers add touches beside the pointer while they are held; they do not press the pointer.
TEST_F(InputTest, FurtherFingersAddTouchesWhileHeld) {
    Input::PointerDown({10, 10});
    Input::FingerDown(1, {50, 50});
    Input::FingerDown(2, {90, 90});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(2).position, platform::Vector2(90, 90));
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);

    // Unlike the pointer, a lifted finger vanishes without an Ended frame. Finger 2 moves down to
    // index 1, so an index does not identify a finger; fingerId does.
    Input::FingerUp(1);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Input::PointerUp({10, 10});
    Input::FingerUp(2);
    Input::BeginFrame();
    // The first frame still lists the pointer's touch as Ended; the second removes it.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// "Fire1" is the pointer; a button nobody set up is never pressed.
TEST_F(InputTest, TheFireButtonIsThePointer) {
    Input::PointerDown({5, 5});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    Input::PointerUp({5, 5});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonUp("Jump"));
}

TEST_F(InputTest, ATapWithinOneFrameIsBothPressedAndReleased) {
    // Both events fall before one input step, so both edges must survive although the button is
    // never seen held.
    Input::PointerDown({1, 1});
    Input::PointerUp({1, 1});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, AxesAreClampedAndKeysReportEdges) {
    // Out of range on purpose: the 3 is read back as 1 once the step has run.
    Input::SetAxis("Horizontal", 3.0f);
    Input::SetKey("Escape", true);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "events wait for the input step";
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    Input::SetKey("Escape", false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
}

}  // namespace
