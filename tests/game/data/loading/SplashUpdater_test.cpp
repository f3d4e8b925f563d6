/*
 * Checks the course of the splash: its group fades in for half a second, stays for a second and
 * fades out for half a second, and only then is the end flag set and the finish event raised. The
 * scene is loaded from a JSON asset that binds the event to a hidden title, so the title turning
 * active shows that the event ran. The tests run engine frames until a state is reached and
 * compare the game time that passed.
 */
#include "game/data/loading/SplashUpdater.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::CanvasGroup;
using platform::GameObject;
using platform::LogType;
using platform::Time;
using TALMERIX::SplashScene::SplashUpdater;

// Two frames of slack on each measured span.
constexpr float kSlack = 2.0f / 60.0f;

// A splash scene: the splash starts invisible, and the editor binds its end to showing the title.
class SplashUpdaterTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scene file names its component types as strings, so they have to be registered
        // before it is loaded.
        platform::PlatformTypes::Register();
        DataTypes::Register();
        // The ids tie the parts together: the updater's group refers to component 2, and the
        // listener calls SetActive with true on object 4, the title.
        WriteAsset("Scenes/Splash.json", R"({"objects": [
            {"id": 1, "name": "Splash", "components": [
                {"id": 2, "type": "platform.CanvasGroup", "fields": {"alpha": 0}},
                {"id": 3, "type": "TALMERIX.SplashScene.SplashUpdater", "fields": {"group": {"ref": 2},
                    "onSplashFinished": {"listeners": [{"target": {"ref": 4}, "method": "SetActive",
                                                        "argument": true}]}}}]},
            {"id": 4, "name": "Title", "active": false}]})");
        ASSERT_TRUE(engine().scenes().LoadNow("Splash"));
        updater_ = GameObject::Find("Splash")->GetComponent<SplashUpdater>();
        group_ = GameObject::Find("Splash")->GetComponent<CanvasGroup>();
        title_ = GameObject::FindFirst([](GameObject& object) { return object.name() == "Title"; });
    }

    SplashUpdater* updater_ = nullptr;
    CanvasGroup* group_ = nullptr;
    GameObject* title_ = nullptr;
};

TEST_F(SplashUpdaterTest, FadesInForHalfASecondHoldsASecondFadesOutAndThenEnds) {
    ASSERT_NE(title_, nullptr);
    const float begin = Time::time();
    // The first argument is a limit in frames: at 60 a second the fade needs about 30, so 40
    // leaves some room and a stuck fade fails here instead of hanging.
    ASSERT_TRUE(engine().RunUntil(40, [this] { return group_->alpha() >= 1.0f; })) << "fade in";
    const float shown = Time::time();
    EXPECT_NEAR(shown - begin, 0.5f, kSlack);

    // The hold is seen to end on the first frame with a lower alpha, when the fade out has already
    // begun; the slack covers that frame.
    ASSERT_TRUE(engine().RunUntil(80, [this] { return group_->alpha() < 1.0f; })) << "hold";
    const float fading = Time::time();
    EXPECT_NEAR(fading - shown, 1.0f, kSlack);
    // Neither the flag nor the event may come while the splash is still fading out.
    EXPECT_FALSE(updater_->SplashEnd);
    EXPECT_FALSE(title_->activeSelf());

    ASSERT_TRUE(engine().RunUntil(40, [this] { return updater_->SplashEnd; })) << "fade out";
    EXPECT_NEAR(Time::time() - fading, 0.5f, kSlack);
    // Compared exactly, because the fade has to land on zero and not merely close to it.
    EXPECT_EQ(group_->alpha(), 0.0f);
    EXPECT_TRUE(title_->activeSelf());
}

// Nothing to fade: the missing group is logged and the splash ends on its first frame, so that what
// waits for it does not wait forever.
TEST_F(SplashUpdaterTest, WithoutAGroupTheSplashEndsAtOnce) {
    platform::testing::LogRecorder log;
    auto* bare = GameObject::Create("Bare")->AddComponent<SplashUpdater>();
    int finished = 0;
    // Added before the first tick, since the splash ends during that tick and a later listener
    // would miss it.
    bare->onSplashFinished.AddListener([&finished] { ++finished; });
    engine().Tick();
    EXPECT_TRUE(bare->SplashEnd);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(log.count(LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text, "SplashUpdater on Bare: group is not set");
}

}  // namespace
