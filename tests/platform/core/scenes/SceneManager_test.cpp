/*
 * Tests how scenes are loaded, replaced and kept, and which objects go with them. A scene can be
 * loaded at once through the engine, or asked for through the static calls, in which case the
 * switch waits for the end of the next frame and the test has to tick the engine. The order of
 * hooks is read from a list that the recorders in the Park scene write to. That list is shared by
 * the tests, so it is cleared in the set-up and again wherever earlier calls would blur the
 * result.
 */
#include "platform/core/scenes/SceneManager.h"

#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/loop/Application.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReadWatch.h"
#include "tests/support/Recorder.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::SceneManager;
using platform::testing::LogRecorder;
using testing::ElementsAre;
using testing_support::HookCalls;
using testing_support::ReadWatch;
using testing_support::Recorder;

// Two objects, the second with a child; each carries a recorder labelled after it.
constexpr const char* kPark = R"({"objects": [
  {"name": "A", "components": [{"type": "Tests.Recorder", "fields": {"label": "A"}}]},
  {"name": "B", "components": [{"type": "Tests.Recorder", "fields": {"label": "B"}}],
   "children": [{"name": "B1", "components": [{"type": "Tests.Recorder", "fields": {"label": "B1"}}]}]}
]})";

class SceneManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The Park scene names its components by type, so the type has to be registered before any
        // test loads that scene.
        Recorder::Register();
        HookCalls().clear();
        WriteAsset("Scenes/Park.json", kPark);
        WriteAsset("Scenes/Empty.json", R"({"objects": []})");
    }
};

TEST_F(SceneManagerTest, EveryAwakeAndOnEnableRunsInFileOrderBeforeAnyStart) {
    ASSERT_TRUE(engine().scenes().LoadNow("Park"));
    engine().Tick();
    // Awake and OnEnable go in pairs, object by object, and a child follows its parent. Start
    // begins only when the last object of the scene is enabled, and the first Update comes after
    // the last Start.
    EXPECT_THAT(HookCalls(),
                ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "B1:Awake", "B1:OnEnable",
                            "A:Start", "B:Start", "B1:Start", "A:Update", "B:Update", "B1:Update"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Park");
}

TEST_F(SceneManagerTest, AsyncLoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
    ASSERT_TRUE(engine().scenes().LoadNow("Park"));
    const Ref<GameObject> old(GameObject::Find("A"));
    const auto operation = SceneManager::LoadSceneAsync("Empty");
    ASSERT_NE(operation, nullptr);
    // Asking for the scene changes nothing yet: the operation is open and the old objects live
    // until the frame has run.
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(old);

    engine().Tick();
    EXPECT_TRUE(operation->isDone());
    // The Ref became empty because object A was destroyed along with the scene it belonged to.
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");
}

TEST_F(SceneManagerTest, OnlyAShippedSceneCanBeLoaded) {
    EXPECT_TRUE(SceneManager::CanLoadScene("Park"));
    // Letter case counts, even on a file system that would open `Park.json` under the name `park`.
    EXPECT_FALSE(SceneManager::CanLoadScene("park"));
    EXPECT_FALSE(SceneManager::CanLoadScene("Missing"));
    // A scene that cannot be loaded gives no operation at all, so callers must test the pointer
    // before they ask `isDone`.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
}

TEST_F(SceneManagerTest, SurvivorsKeepTheirStateAcrossLoads) {
    ASSERT_TRUE(engine().scenes().LoadNow("Park"));
    GameObject* keeper = GameObject::Create("Keeper");
    auto* recorder = keeper->AddComponent<Recorder>();
    recorder->label = "K";
    SceneManager::DontDestroyOnLoad(*keeper);
    engine().Tick();
    // The calls from before the load are dropped, so the check below speaks only of what the load
    // itself caused.
    HookCalls().clear();

    SceneManager::LoadSceneAsync("Empty");
    // The switch happens at the end of the first of these frames, and the second one runs in the
    // new scene.
    engine().RunFrames(2);
    const Ref<Recorder> alive(recorder);
    ASSERT_TRUE(alive);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    // One frame before the load and two around it make three updates, so the survivor missed none.
    EXPECT_GT(recorder->updates, 2);
    EXPECT_THAT(HookCalls(), testing::Not(testing::Contains("K:OnDisable")));
}

TEST_F(SceneManagerTest, AnObjectMovedBackFromTheSurvivorsGoesWithTheNextLoad) {
    ASSERT_TRUE(engine().scenes().LoadNow("Park"));
    GameObject* keeper = GameObject::Create("Keeper");
    // The child shows that a move takes the whole tree along and not just the object named.
    GameObject::Create("Child")->transform().SetParent(&keeper->transform());
    SceneManager::DontDestroyOnLoad(*keeper);
    platform::Scene& park = SceneManager::GetActiveScene();

    SceneManager::MoveGameObjectToScene(*keeper, park);
    EXPECT_EQ(keeper->scene(), &park);
    EXPECT_EQ(keeper->transform().GetChild(0)->gameObject().scene(), &park);
    EXPECT_EQ(park.GetRootGameObjects().back(), keeper);
    // The second loaded scene is where survivors are kept; with Keeper moved back, it has no root
    // left.
    EXPECT_TRUE(SceneManager::LoadedScenes()[1]->GetRootGameObjects().empty());

    const Ref<GameObject> moved(keeper);
    // Keeper belongs to Park again and is destroyed with it, as if it had never been marked to
    // survive.
    engine().scenes().LoadNow("Empty");
    EXPECT_FALSE(moved);
}

TEST_F(SceneManagerTest, OnlyARootObjectChangesScenes) {
    ASSERT_TRUE(engine().scenes().LoadNow("Park"));
    GameObject* child = GameObject::Find("B1");
    platform::testing::LogRecorder log;
    // B1 hangs under B. Moving it alone would leave parent and child in different scenes, so the
    // call logs an error and changes neither its scene nor its parent.
    SceneManager::MoveGameObjectToScene(*child, *SceneManager::LoadedScenes()[1]);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(child->scene(), &SceneManager::GetActiveScene());
    EXPECT_EQ(child->transform().parent(), &GameObject::Find("B")->transform());
}

TEST_F(SceneManagerTest, SceneLoadedListenersHearTheNewScene) {
    std::vector<std::string> heard;
    // The listener writes into the local list by reference, and the id returned is what takes it
    // off again; the second load must go unheard.
    const int id =
        SceneManager::AddSceneLoaded([&](platform::Scene& scene) { heard.push_back(scene.name()); });
    engine().scenes().LoadNow("Park");
    SceneManager::RemoveSceneListener(id);
    engine().scenes().LoadNow("Empty");
    EXPECT_THAT(heard, ElementsAre("Park"));
}

TEST_F(SceneManagerTest, AMissingSceneIsRefusedAndADamagedOneKeepsTheCurrentScene) {
    ASSERT_TRUE(engine().scenes().LoadNow("Park"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);

    // This file exists, so the load gets as far as reading it. Park must not be torn down before
    // the new document has proved usable.
    WriteAsset("Scenes/Broken.json", "{\"objects\": [");
    EXPECT_FALSE(engine().scenes().LoadNow("Broken"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Park");
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(SceneManagerTest, ABuildIndexNamesASceneOfTheBuildList) {
    // The build list belongs to the whole application, so the old one is kept here and put back at
    // the end for the tests that follow.
    const std::vector<std::string> shipped = platform::Application::buildScenes();
    platform::Application::SetBuildScenes({"Empty", "Park"});
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    platform::testing::LogRecorder log;
    // With two scenes the valid indices are 0 and 1. Both 2 and -1 lie just outside and log one
    // error each, while 1 gives "Park".
    EXPECT_EQ(SceneManager::LoadSceneAsync(2), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(-1), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    ASSERT_NE(SceneManager::LoadSceneAsync(1), nullptr);
    engine().Tick();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Park");
    platform::Application::SetBuildScenes(shipped);
}

// A scene read ahead while the game goes on loads as the file stood when it was read, in the same frame a
// load without reading ahead takes, with every Awake and OnEnable once and in file order before any Start.
TEST_F(SceneManagerTest, APreparedSceneLoadsAsTheFileStoodWhenRead) {
    ASSERT_TRUE(engine().scenes().LoadNow("Empty"));
    ReadWatch watch(folder() / "assets" / "Scenes");
    // The second call must not disturb the first; a reading already asked for is enough.
    SceneManager::PrepareScene("Park");
    SceneManager::PrepareScene("Park");
    engine().Tick();
    // The file may be rewritten only once it has been read, otherwise the later text could be the
    // one that loads.
    ASSERT_TRUE(watch.WaitFor("Park.json")) << "the scene was never read ahead";
    WriteAsset("Scenes/Park.json", R"({"objects": [{"name": "Written later"}]})");

    const auto operation = SceneManager::LoadSceneAsync("Park");
    // One frame is enough, as for a scene that was not read ahead.
    engine().Tick();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Park");
    EXPECT_EQ(GameObject::Find("Written later"), nullptr);
    // The scene arrived at the end of the last frame, so its first Start and Update need another
    // one.
    engine().Tick();
    EXPECT_THAT(HookCalls(),
                ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "B1:Awake", "B1:OnEnable",
                            "A:Start", "B:Start", "B1:Start", "A:Update", "B:Update", "B1:Update"));

    // Park is left and loaded again without preparing. The first reading is used up, so this time
    // the rewritten file counts.
    SceneManager::LoadSceneAsync("Empty");
    engine().Tick();
    HookCalls().clear();
    SceneManager::LoadSceneAsync("Park");
    engine().Tick();
    EXPECT_NE(GameObject::Find("Written later"), nullptr) << "a reading serves one load only";
}

// A damaged scene read ahead is refused at its load as one read there is: logged, the current scene kept;
// a scene read ahead but not the one asked for is no hindrance.
TEST_F(SceneManagerTest, APreparedDamagedSceneIsRefusedAtItsLoad) {
    WriteAsset("Scenes/Broken.json", "{\"objects\": [");
    // A sound scene comes first, so there is a current scene whose survival can be checked.
    ASSERT_TRUE(engine().scenes().LoadNow("Empty"));
    SceneManager::PrepareScene("Broken");
    LogRecorder log;
    EXPECT_FALSE(engine().scenes().LoadNow("Broken"));
    // A single refused load accounts for both errors.
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");

    // A damaged reading left waiting must not spoil the load of another scene.
    SceneManager::PrepareScene("Broken");
    EXPECT_TRUE(engine().scenes().LoadNow("Park"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Park");
}

}  // namespace
