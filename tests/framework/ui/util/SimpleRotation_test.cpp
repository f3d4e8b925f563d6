/*
 * Checks a component that turns an object about separately enabled axes, measured through its
 * local Euler angles. Speeds are in degrees per second and the engine runs 60 frames a second, so
 * 30 frames make half a second.
 */
#include "framework/ui/util/SimpleRotation.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

class SimpleRotationTest : public testing_support::EngineFixture {
protected:
    SimpleRotation* MakeRotator() {
        platform::GameObject* object = platform::GameObject::Create("Wheel");
        object->transform().set_localEulerAngles({10, 0, 20});
        return object->AddComponent<SimpleRotation>();
    }
};

TEST_F(SimpleRotationTest, AnEnabledAxisTurnsAtItsSpeedAndTheOthersKeepTheirAngles) {
    SimpleRotation* rotator = MakeRotator();
    rotator->set_EnableY(true);
    rotator->set_SpeedY(90.0f);
    // X gets a speed but is not enabled, so its angle has to stay at 10.
    rotator->set_SpeedX(500.0f);
    // Half a second: an eighth of a turn (away from the pole of the angle convention at 90 degrees).
    engine().RunFrames(30);
    const platform::Vector3 angles = rotator->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 0.05f);
    EXPECT_NEAR(angles.y, 45.0f, 0.05f);
    EXPECT_NEAR(angles.z, 20.0f, 0.05f);
}

TEST_F(SimpleRotationTest, ARotatorThatStartedStillStaysStill) {
    SimpleRotation* rotator = MakeRotator();
    rotator->set_EnableZ(true);
    // The rotator starts in this tick with no Z speed set. The 90 given afterwards would add 45
    // degrees if it still counted.
    engine().Tick();
    rotator->set_SpeedZ(90.0f);
    engine().RunFrames(30);
    EXPECT_NEAR(rotator->transform().localEulerAngles().z, 20.0f, 0.05f);
}

}  // namespace
}  // namespace Orrivane::Util
