/*
 * Checks which object a scene singleton settles on when there are two managers, when it is asked
 * for early, and when the registered one is destroyed. Small scenes written as assets are loaded
 * through the engine, and the tests compare the singleton's answer with the components found by
 * object name. A lookup prefers a manager already in the scene and makes a new object when there
 * is none.
 */
#include "game/data/vocabulary/Singleton.h"

#include <gtest/gtest.h>

#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace Tests::Managers {

// A scene manager as the stage scenes have them.
class ParkManager : public TALMERIX::Singleton<ParkManager> {
public:
    // Whether the registration is this object.
    bool IsRegistered() const { return instance == this; }
};

// Asks for the manager from its own creation step, before the manager's creation step has run.
class EarlyAsker : public platform::Behaviour {
public:
    void Awake() override { found = &ParkManager::Instance(); }
    ParkManager* found = nullptr;
};

}  // namespace Tests::Managers

namespace {

using Tests::Managers::EarlyAsker;
using Tests::Managers::ParkManager;

class SingletonTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scene files below name their components by these strings, so the types must be
        // registered before a scene is loaded.
        platform::TypeRegistry::Register<ParkManager>("Tests.ParkManager");
        platform::TypeRegistry::Register<EarlyAsker>("Tests.EarlyAsker");
        WriteAsset("Scenes/Two.json", R"({"objects": [
            {"name": "First", "components": [{"type": "Tests.ParkManager"}]},
            {"name": "Second", "components": [{"type": "Tests.ParkManager"}]}]})");
        // The asker is listed ahead of the manager so that its creation step comes first.
        WriteAsset("Scenes/Early.json", R"({"objects": [
            {"name": "Asker", "components": [{"type": "Tests.EarlyAsker"}]},
            {"name": "Manager", "components": [{"type": "Tests.ParkManager"}]}]})");
    }
    // The named object must exist, since the result of the find is used without a check.
    static ParkManager* On(const std::string& name) {
        return platform::GameObject::Find(name)->GetComponent<ParkManager>();
    }
};

TEST_F(SingletonTest, TheFirstOfTwoManagersIsRegisteredAndTheSecondStaysAlive) {
    ASSERT_TRUE(engine().scenes().LoadNow("Two"));
    engine().Tick();
    EXPECT_EQ(&ParkManager::Instance(), On("First"));
    EXPECT_TRUE(On("First")->IsRegistered());
    ASSERT_NE(On("Second"), nullptr);
    EXPECT_FALSE(On("Second")->IsRegistered());
}

TEST_F(SingletonTest, AnEarlyLookupFindsTheManagerInTheSceneAndItsCreationStepKeepsIt) {
    ASSERT_TRUE(engine().scenes().LoadNow("Early"));
    const auto* asker = platform::GameObject::Find("Asker")->GetComponent<EarlyAsker>();
    EXPECT_EQ(asker->found, On("Manager"));
    EXPECT_TRUE(On("Manager")->IsRegistered());
    // An object with the class name is what a lookup makes when it finds no manager, so its
    // absence shows that the scene's own one was used.
    EXPECT_EQ(platform::GameObject::Find("ParkManager"), nullptr);
}

TEST_F(SingletonTest, ADestroyedManagerIsReplacedFromTheSceneOrByANewObject) {
    ASSERT_TRUE(engine().scenes().LoadNow("Two"));
    ASSERT_EQ(&ParkManager::Instance(), On("First"));
    platform::Object::Destroy(platform::GameObject::Find("First"));
    // The tick lets the destruction take effect before the next lookup.
    engine().Tick();
    EXPECT_EQ(&ParkManager::Instance(), On("Second"));

    platform::Object::Destroy(platform::GameObject::Find("Second"));
    engine().Tick();
    ParkManager& made = ParkManager::Instance();
    EXPECT_EQ(made.gameObject().name(), "ParkManager");
    EXPECT_TRUE(made.IsRegistered());
    // Asking again must answer the object just made and not create another.
    EXPECT_EQ(&ParkManager::Instance(), &made);
}

TEST_F(SingletonTest, TheSceneLoadedHandlerRemovesAManagerThatIsNotRegistered) {
    ASSERT_TRUE(engine().scenes().LoadNow("Two"));
    platform::Scene& scene = platform::SceneManager::GetActiveScene();
    // The handler is called on both managers, and the registered one must survive it.
    On("First")->OnSceneLoaded(scene);
    On("Second")->OnSceneLoaded(scene);
    engine().Tick();
    EXPECT_NE(platform::GameObject::Find("First"), nullptr);
    EXPECT_EQ(platform::GameObject::Find("Second"), nullptr);
}

}  // namespace
