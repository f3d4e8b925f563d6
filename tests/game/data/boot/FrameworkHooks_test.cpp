#include "game/data/boot/FrameworkHooks.h"

#include <gtest/gtest.h>

#include "framework/app/App.h"
#include "framework/app/Loader.h"
#include "game/data/loading/SceneChanger.h"
#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Core::App;
using Orrivane::Core::Loader;

// The framework's loading screen and the game's first stage load wait for each other through the
// start-up flags; the whole handshake, scene change included, is played in the stage-loading play test.
class FrameworkHooksTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneChanger::IsReadyChangeScene = false;
        SceneChanger::IsReadyMove = false;
        FrameworkHooks::Install();
    }
    void TearDown() override {
        App::startUpHook = nullptr;
        Loader::stageLoad = {};
        SceneChanger::IsReadyChangeScene = false;
        SceneChanger::IsReadyMove = false;
        CoreTest::TearDown();
    }
};

TEST_F(FrameworkHooksTest, TheLoadingScreenWaitsForTheStageAndThenLetsTheAvatarMove) {
    ASSERT_TRUE(Loader::stageLoad.isReadyChangeScene);
    EXPECT_FALSE(Loader::stageLoad.isReadyChangeScene());
    SceneChanger::IsReadyChangeScene = true;
    EXPECT_TRUE(Loader::stageLoad.isReadyChangeScene());

    EXPECT_FALSE(SceneChanger::IsReadyMove);
    ASSERT_TRUE(Loader::stageLoad.setReadyMove);
    Loader::stageLoad.setReadyMove();
    EXPECT_TRUE(SceneChanger::IsReadyMove);
}

// Nothing the framework calls into the game is left empty, so no step of the loading screen is skipped
// (it logs "no ... hook is installed" for one that is) and the app object runs the game's start-up hook.
TEST_F(FrameworkHooksTest, EveryHookTheFrameworkCallsIsThere) {
    EXPECT_TRUE(App::startUpHook);
    EXPECT_TRUE(Loader::stageLoad.changeScene);
    EXPECT_TRUE(Loader::stageLoad.isReadyChangeScene);
    EXPECT_TRUE(Loader::stageLoad.setReadyMove);
}

}  // namespace
