#include "platform/core/scenes/StartHooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

namespace {

using testing::ElementsAre;
using testing_support::HookCalls;
using testing_support::Recorder;

class StartHooksTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Recorder::Register();
        HookCalls().clear();
        WriteAsset("Scenes/First.json", R"({"objects": [
          {"name": "A", "components": [{"type": "Tests.Recorder", "fields": {"label": "A"}}]},
          {"name": "B", "components": [{"type": "Tests.Recorder", "fields": {"label": "B"}}]}]})");
        WriteAsset("Scenes/Second.json", R"({"objects": []})");
        platform::StartHooks::Add("Tests.StartHook", [] { HookCalls().push_back("hook"); });
    }
    void TearDown() override {
        platform::StartHooks::Add("Tests.StartHook", nullptr);
        EngineFixture::TearDown();
    }
};

// The hook runs between the first scene's wake-up and its first Start, and only after the first load.
TEST_F(StartHooksTest, RunsOnceAfterTheFirstScenesWakeUpAndBeforeAnyStart) {
    ASSERT_TRUE(engine().scenes().LoadNow("First"));
    engine().Tick();
    ASSERT_TRUE(platform::SceneManager::LoadSceneAsync("Second"));
    engine().RunFrames(2);
    ASSERT_TRUE(engine().scenes().LoadNow("First"));
    engine().Tick();

    EXPECT_THAT(HookCalls(), ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "hook", "A:Start",
                                         "B:Start", "A:Update", "B:Update", "A:OnDisable", "A:OnDestroy",
                                         "B:OnDisable", "B:OnDestroy", "A:Awake", "A:OnEnable", "B:Awake",
                                         "B:OnEnable", "A:Start", "B:Start", "A:Update", "B:Update"));
}

// A name registered again replaces its hook: the types' registration may run once per start.
TEST_F(StartHooksTest, ANameRegisteredAgainReplacesItsHook) {
    platform::StartHooks::Add("Tests.StartHook", [] { HookCalls().push_back("second"); });
    ASSERT_TRUE(engine().scenes().LoadNow("Second"));
    EXPECT_THAT(HookCalls(), ElementsAre("second"));
}

// Every engine is a run of its own: a new engine runs the hooks again after its first load.
TEST_F(StartHooksTest, ANewRunRunsTheHooksAgain) {
    ASSERT_TRUE(engine().scenes().LoadNow("Second"));
    {
        platform::Engine next;
        ASSERT_TRUE(next.scenes().LoadNow("Second"));
    }
    EXPECT_THAT(HookCalls(), ElementsAre("hook", "hook"));
}

}  // namespace
