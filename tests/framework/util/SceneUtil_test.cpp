/*
 * Tests scene changes that also clear out objects kept alive across loads. The fixture loads a
 * Loader scene holding the App object, and tests add further persistent roots, active or inactive.
 * SceneUtil first moves the active persistent roots back into the active scene, so that the
 * following load destroys them with it. App and the roots that were already inactive survive. A
 * requested load is complete only after a tick.
 */
#include "framework/util/SceneUtil.h"

#include <gtest/gtest.h>

#include "framework/app/App.h"
#include "framework/app/ShellTypes.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::SceneManager;

class SceneUtilTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Scene files name components by text, so the shell types must be registered before Loader
        // is loaded.
        Core::ShellTypes::Register();
        WriteAsset("Scenes/Loader.json", R"({"objects": [
            {"name": "App", "components": [{"type": "Orrivane.Core.App"}]}, {"name": "Sign"}]})");
        WriteAsset("Scenes/Stage1.json", R"({"objects": [{"name": "Park"}]})");
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": true}})");
        ASSERT_TRUE(engine().scenes().LoadNow("Loader"));
        engine().Tick();
    }
    // A root object kept through scene loads.
    static GameObject* Keep(const std::string& name) {
        GameObject* kept = GameObject::Create(name);
        // Only the root is marked; a child parented to it travels with it.
        SceneManager::DontDestroyOnLoad(*kept);
        return kept;
    }
};

TEST_F(SceneUtilTest, CancellingMovesTheActiveRootsIntoTheActiveSceneAndDeactivatesThem) {
    GameObject* kept = Keep("Kept");
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&kept->transform());
    GameObject* sleeper = Keep("Sleeper");
    sleeper->SetActive(false);

    SceneUtil::CancelDontDestroyObject();
    EXPECT_EQ(kept->scene(), &SceneManager::GetActiveScene());
    EXPECT_EQ(child->transform().parent(), &kept->transform());
    EXPECT_FALSE(kept->activeSelf());
    // Deactivation reaches the child's own flag, not just its state in the hierarchy, so
    // reactivating the parent alone would not bring the child back.
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(GameObject::Find("Sign"), nullptr);
    // Sleeper was inactive beforehand and is skipped. It stays in the second listed scene, which
    // holds the persistent objects.
    EXPECT_EQ(sleeper->scene(), SceneManager::LoadedScenes()[1]);
}

TEST_F(SceneUtilTest, ALoadKeepsOnlyTheAppObjectAndTheInactiveSurvivors) {
    Core::App* app = Core::App::singleton.Get();
    ASSERT_NE(app, nullptr);
    // Held through Ref because the object is destroyed by the load: a Ref then tests false, while
    // a raw pointer would dangle.
    const Ref<GameObject> kept(Keep("Kept"));
    GameObject* sleeper = Keep("Sleeper");
    sleeper->SetActive(false);
    const Ref<GameObject> asleep(sleeper);

    SceneUtil::LoadSceneCompletely("Stage1");
    engine().Tick();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Stage1");
    EXPECT_TRUE(Core::App::singleton);
    // App has to end up active as well as alive, although cancelling persistence deactivates the
    // active roots.
    EXPECT_TRUE(app->gameObject().activeInHierarchy());
    EXPECT_FALSE(kept);
    EXPECT_TRUE(asleep);
    EXPECT_NE(GameObject::Find("Park"), nullptr);
}

TEST_F(SceneUtilTest, ABuildIndexLoadsTheSceneOfTheBuildList) {
    // The build list is shared static state, so it is saved here and put back at the end for the
    // tests that follow.
    const std::vector<std::string> shipped = platform::Application::buildScenes();
    platform::Application::SetBuildScenes({"Loader", "Stage1"});
    const Ref<GameObject> kept(Keep("Kept"));
    platform::testing::LogRecorder log;
    // Valid indices for this list are 0 and 1. Index 2 lies one past the end, so an error is
    // logged and Loader stays active.
    SceneUtil::LoadSceneCompletely(2);
    engine().Tick();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_EQ(log.count(platform::LogType::Error), 1);

    SceneUtil::LoadSceneCompletely(1);
    engine().Tick();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Stage1");
    EXPECT_FALSE(kept);
    EXPECT_TRUE(Core::App::singleton);
    platform::Application::SetBuildScenes(shipped);
}

}  // namespace
}  // namespace Orrivane::Util
