/*
 * Checks the loading curtain from its appearance to its departure, and that the HUD gets its input
 * back. SetLoading brings the curtain up, isAnimStart tells that its entry is done, and
 * ActionStart then fills the bar and answers something to wait on. The curtain state is static, so
 * the fixture resets the flag before each test.
 */
#include "game/interface/Loading.h"

#include <gtest/gtest.h>

#include "game/interface/InterfaceTypes.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/loop/Time.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/support/PoolFixture.h"

namespace {

using TALMERIX::Component::UI::UIIndicator;

// The pool's curtain with its bar and animations, and a stage whose HUD input is off, as during a stage
// change.
class CurtainTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        // The scene and pool files name interface types, so these are registered before either is
        // loaded.
        InterfaceTypes::Register();
        Loading::isAnimStart = false;
        // Both clips last 0.5 s and call back into the curtain by an event at their very end.
        WriteAsset("Animation/Curtain.json", R"({
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle"}, {"name": "LoadingScreen_Birth", "clip": "Birth"},
                {"name": "LoadingScreen_Death", "clip": "Death"}]}],
            "clips": [{"name": "Birth", "length": 0.5, "events": [{"time": 0.5, "function": "BirthStartAnim"}]},
                      {"name": "Death", "length": 0.5, "events": [{"time": 0.5, "function": "EndDeathAnim"}]}]})");
        // The reference 2 ties the curtain's progress bar to the image with id 2, which starts
        // empty.
        WriteAsset("Resources/Pools/Loading/LoadingScreen.json", R"({"object": {"name": "LoadingScreen",
            "components": [{"type": "platform.Animator", "fields": {"controller": "Curtain"}},
                           {"type": "LoadingScreen", "fields": {"progressBar": {"ref": 2}}}],
            "children": [{"name": "Bar", "components": [{"type": "platform.RectTransform"},
                           {"id": 2, "type": "platform.Image", "fields": {"type": 3, "fillAmount": 0}}]}]}})");
        // The event system starts disabled, so input that is on later must have been turned on by
        // the code under test.
        WriteAsset("Scenes/Stage1.json", R"({"name": "Stage1", "objects": [
            {"name": "Pad"},
            {"id": 1, "name": "EventSystem", "components": [{"id": 2, "type": "platform.EventSystem", "enabled": false}]},
            {"name": "HUD", "components": [{"type": "TALMERIX.Component.UI.UIIndicator",
                                             "fields": {"eventSystem": {"ref": 2}}}]}]})");
        ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
        pool_ = &LoadedPool();
    }
    platform::GameObject& curtain() { return *pool_->GetLoadingObject(); }
    // This goes through the current curtain, so it can be used only while Loading::load is set.
    static platform::Image& bar() { return *Loading::load->progressBar; }
    static bool HudInput() { return UIIndicator::Instance().eventSystem->enabled(); }

    ObjectPool* pool_ = nullptr;
};

TEST_F(CurtainTest, TheCurtainCoversTheScreenThenFillsItsBarInHalfASecondAndLeaves) {
    Loading::SetLoading();
    EXPECT_TRUE(curtain().activeSelf());
    ASSERT_TRUE(engine().RunUntil(120, [] { return Loading::isAnimStart; }));

    // The clock is read after the entry animation so that the 0.5 s covers the filling alone.
    const float start = platform::Time::time();
    const auto finish = Loading::ActionStart();
    EXPECT_FALSE(HudInput());
    Await(finish);
    EXPECT_NEAR(platform::Time::time() - start, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(bar().fillAmount(), 1.0f);
    EXPECT_FALSE(Loading::isAnimStart);
    EXPECT_TRUE(HudInput());

    // The curtain is still to leave when the wait ends, so its object gets up to 120 more frames
    // to turn inactive.
    ASSERT_TRUE(engine().RunUntil(120, [this] { return !curtain().activeSelf(); }));
}

TEST_F(CurtainTest, AFullBarSendsTheCurtainAwayAtOnce) {
    Loading::SetLoading();
    bar().set_fillAmount(1.0f);
    const auto finish = Loading::ActionStart();
    // With the bar already at 1 there is nothing to fill, so the result is complete on return,
    // without a single frame run.
    EXPECT_TRUE(finish.IsCompleted());
    EXPECT_TRUE(HudInput());
}

TEST_F(CurtainTest, WithoutACurtainTheHudStillGetsItsInputBack) {
    // A missing curtain is logged as one error, yet the wait must still finish and the input come
    // back.
    Loading::load = nullptr;
    platform::testing::LogRecorder log;
    Await(Loading::ActionStart());
    EXPECT_TRUE(HudInput());
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
