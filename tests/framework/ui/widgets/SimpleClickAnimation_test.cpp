/*
 * Checks a click bounce that enlarges a control for a moment and then gives it back its own scale.
 * One test goes through a real click, wired in the view template to the animation's method; the
 * others call that method directly to control the frame on which it starts. The control sits at
 * scale 2, so a bounce that assumed a scale of 1 would be noticed.
 */
#include "framework/ui/widgets/SimpleClickAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/widgets/Button.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UIv2 {
namespace {

using platform::Vector3;

// A button at scale 2 whose click is wired to the bounce in its template.
class SimpleClickAnimationTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        // The button's listener refers to the animation by its id and to the method by name, so
        // renaming either breaks the click.
        WriteAsset("Resources/Views/Bouncy.json",
                   R"({"object": {"id": 1, "name": "Bouncy", "scale": [2, 2, 2],
            "components": [{"type": "platform.RectTransform", "fields": {"sizeDelta": [200, 200]}},
                {"type": "platform.Image"},
                {"id": 2, "type": "Orrivane.UIv2.SimpleClickAnimation"},
                {"type": "platform.Button", "fields": {"onClick": {"listeners": [
                    {"target": {"ref": 2}, "method": "OnClickButton"}]}}}]}})");
        bouncy = Place("Views/Bouncy")->GetComponent<SimpleClickAnimation>();
    }
    float Scale() const { return bouncy->transform().localScale().x; }
    SimpleClickAnimation* bouncy = nullptr;
};

TEST_F(SimpleClickAnimationTest, AClickBouncesTheControlAndReturnsItToItsScale) {
    Click(Screen({0, 0}));
    float largest = 0.0f;
    // The scale is sampled before each tick to catch the peak: 2.4 is 1.2 times the control's
    // scale of 2.
    for (int frame = 0; frame < 20; ++frame) {
        largest = std::max(largest, Scale());
        engine().Tick();
    }
    EXPECT_NEAR(largest, 2.4f, 0.01f);
    EXPECT_EQ(bouncy->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(SimpleClickAnimationTest, ASecondClickRestartsTheBounceFromTheStart) {
    bouncy->OnClickButton();
    engine().RunFrames(6);
    const float tenthIn = Scale();
    bouncy->OnClickButton();
    // The restart puts the scale back within the call itself. Starting from the enlarged value
    // would make the control grow with every quick click.
    EXPECT_NEAR(Scale(), 2.0f, 1e-4f);
    engine().RunFrames(6);
    EXPECT_NEAR(Scale(), tenthIn, 1e-4f);
}

TEST_F(SimpleClickAnimationTest, DisablingStopsTheBounceAndEnablingRestoresTheScale) {
    bouncy->OnClickButton();
    engine().RunFrames(4);
    // Makes sure the bounce is under way, or the restored scale below would prove nothing.
    ASSERT_GT(Scale(), 2.0f);
    bouncy->gameObject().SetActive(false);
    // A click while the object is inactive must neither start a bounce nor leave one waiting for
    // activation.
    bouncy->OnClickButton();
    bouncy->gameObject().SetActive(true);
    EXPECT_EQ(bouncy->transform().localScale(), Vector3(2, 2, 2));
    // Four more frames show that the interrupted bounce does not resume.
    engine().RunFrames(4);
    EXPECT_EQ(bouncy->transform().localScale(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace Orrivane::UIv2
