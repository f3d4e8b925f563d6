/*
 * Drives the pop-up stick with simulated pointer input on a small HUD scene and checks where its
 * base and lever end up. A touch passes through the event system first, so one on a button shows
 * no stick, while one on free screen brings the base to the finger. Moves then shift the lever up
 * to its limit, and a release hides the base and centres the lever. Each input is followed by a
 * frame, in which the stick reacts to it.
 */
#include "game/interface/hud/PopUpJoyStick.h"

#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Vector2;

// A pull of 250 is cut to the limit of 100 in the same direction; (30, 40) is only 50 long and
// stays as it is.
TEST(PopUpJoyStickLeverTest, TheLeverStaysWithinItsLimitInTheFingersDirection) {
    const Vector2 lever = PopUpJoyStick::LeverOffset({0.0f, 250.0f}, 100.0f);
    EXPECT_NEAR(lever.y, 100.0f, 1e-4f);
    EXPECT_EQ(PopUpJoyStick::LeverOffset({30.0f, 40.0f}, 100.0f), Vector2(30.0f, 40.0f));
}

// An overlay HUD with one button in the lower left corner, its event system, and the pop-up stick.
class PopUpJoyStickTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Types are registered before the load, because the scene names its components by type
        // string.
        platform::PlatformTypes::Register();
        GameTypes::Register();
        platform::Input::Reset();
        // The stick's three references point at ids in the same scene: 12 is the canvas, 41 the
        // base and 51 the lever.
        WriteAsset("Scenes/Hud.json", R"({"name": "Hud", "objects": [
            {"id": 1, "name": "EventSystem", "components": [{"id": 2, "type": "platform.EventSystem"}]},
            {"id": 10, "name": "HUD", "components": [
                {"id": 11, "type": "platform.RectTransform"}, {"id": 12, "type": "platform.Canvas"},
                {"id": 13, "type": "platform.GraphicRaycaster"}],
             "children": [
                {"id": 20, "name": "Button", "components": [
                    {"id": 21, "type": "platform.RectTransform",
                     "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 200]}},
                    {"id": 22, "type": "platform.Image"}, {"id": 23, "type": "platform.Button"}]},
                {"id": 30, "name": "PopUpJoyStick", "components": [
                    {"id": 31, "type": "platform.RectTransform"},
                    {"id": 32, "type": "PopUpJoyStick", "fields": {"_mainCanvas": {"ref": 12},
                        "_joystickCanvasRTransform": {"ref": 41}, "_leverRTransform": {"ref": 51}}}],
                 "children": [{"id": 40, "name": "Base", "components": [{"id": 41, "type": "platform.RectTransform"}],
                    "children": [{"id": 50, "name": "Lever", "components": [
                        {"id": 51, "type": "platform.RectTransform"}]}]}]}]}]})");
        ASSERT_TRUE(engine().scenes().LoadNow("Hud"));
        engine().RunFrames(1);
    }
    void TearDown() override {
        // Pointer state is static and a test may end with the finger still down, as the button
        // test does.
        platform::Input::Reset();
        EngineFixture::TearDown();
    }
    static PopUpJoyStick& stick() { return PopUpJoyStick::Instance(); }
    static bool BaseShown() { return stick()._joystickCanvas->activeSelf(); }
};

// The button covers 200 x 200 from the lower left corner, so (100, 100) lies in its middle.
TEST_F(PopUpJoyStickTest, ATouchOnAButtonShowsNoStick) {
    platform::Input::PointerDown({100.0f, 100.0f});
    engine().RunFrames(1);
    EXPECT_FALSE(BaseShown());
    EXPECT_FALSE(stick().isDownUp);
}

TEST_F(PopUpJoyStickTest, TheStickAppearsAtTheTouchFollowsTheFingerAndGoesOnRelease) {
    platform::Input::PointerDown({740.0f, 1160.0f});
    engine().RunFrames(1);
    ASSERT_TRUE(BaseShown());
    EXPECT_TRUE(stick().isDownUp);
    // Anchored positions count from the centre (540, 960): 740 - 540 = 200 and 1160 - 960 = 200.
    EXPECT_EQ(stick()._joystickCanvasRTransform->anchoredPosition(), Vector2(200.0f, 200.0f));

    // The finger is now 250 above the touch, beyond the lever's reach of 100; both direction
    // vectors must still have length 1.
    platform::Input::PointerMove({740.0f, 1410.0f});
    engine().RunFrames(1);
    EXPECT_NEAR(stick()._leverRTransform->anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(stick().NormalizedDir().magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick().OneDir().magnitude(), 1.0f, 1e-4f);

    platform::Input::PointerUp({740.0f, 1410.0f});
    engine().RunFrames(1);
    EXPECT_FALSE(BaseShown());
    EXPECT_EQ(stick()._leverRTransform->anchoredPosition(), Vector2(0.0f, 0.0f));
}

}  // namespace
