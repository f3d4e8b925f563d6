/*
 * Checks a spinner that adds its speed to an angle each frame, wraps it into one turn and applies
 * it about the z axis.
 */
#include "framework/ui/widgets/UISimpleRotation.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::UI {
namespace {

class UISimpleRotationTest : public testing_support::EngineFixture {};

TEST_F(UISimpleRotationTest, TheAngleTurnsAtItsSpeedAndStaysWithinOneTurn) {
    for (const float speed : {90.0f, -90.0f, 720.0f}) {
        auto* rotation = platform::GameObject::Create("Spinner")->AddComponent<UISimpleRotation>();
        rotation->set_RotationSpeed(speed);
        engine().RunFrames(30);
        // Half a second at 90 gives 45, at -90 gives -45, which wraps to 315, and at 720 gives a
        // full 360, which counts as 0.
        const float expected = speed == 90.0f ? 45.0f : speed == -90.0f ? 315.0f : 0.0f;
        EXPECT_NEAR(rotation->Angle(), expected, 0.01f) << speed;
        EXPECT_GE(rotation->Angle(), 0.0f) << speed;
        EXPECT_LE(rotation->Angle(), 360.0f) << speed;
        EXPECT_NEAR(rotation->transform().localRotation().eulerAngles().z, expected, 0.05f) << speed;
        platform::Object::DestroyImmediate(&rotation->gameObject());
    }
}

}  // namespace
}  // namespace Orrivane::UI
