/*
 * Loads a scene holding a TweenCapacityInitializer and checks the capacities that the tween
 * manager then reports.
 */
#include "game/data/components/TweenCapacityInitializer.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataTypes.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class TweenCapacityInitializerTest : public testing_support::EngineFixture {};

// The stage scene's initializer sets the room while the scene's objects are created.
TEST_F(TweenCapacityInitializerTest, CreatingItsObjectSetsRoomForTweensAndSequences) {
    // The scene names the component by string, so its type must be registered before loading.
    DataTypes::Register();
    WriteAsset("Scenes/Stage.json", R"({"objects": [
        {"name": "Tweens", "components": [{"type": "TweenCapacityInitializer"}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Stage"));
    // No frame has run yet, so the capacities must already be set by the load itself.
    const platform::TweenManager& tweens = platform::TweenManager::Current();
    EXPECT_EQ(tweens.tweensCapacity(), 200);
    EXPECT_EQ(tweens.sequencesCapacity(), 150);
}

}  // namespace
