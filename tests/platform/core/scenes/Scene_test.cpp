#include "platform/core/scenes/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

namespace {

using platform::GameObject;
using platform::Object;
using platform::SceneManager;
using testing::ElementsAre;
using testing_support::HookCalls;

// The names of the active scene's roots, in order.
std::string RootNames() {
    std::string names;
    for (const GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        names += root->name();
    }
    return names;
}

// Writes down, as it is disabled and destroyed, the roots its scene still holds.
class RootWatcher : public platform::Behaviour {
public:
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) {
        std::string roots;
        for (const GameObject* root : gameObject().scene()->GetRootGameObjects()) {
            roots += root->name();
        }
        HookCalls().push_back(gameObject().name() + ":" + hook + ":" + roots);
    }
};

class SceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        HookCalls().clear();
        WriteAsset("Scenes/Empty.json", R"({"objects": []})");
        ASSERT_TRUE(engine().scenes().LoadNow("Empty"));
    }
    // Root objects named by the letters of `names`, in the active scene in that order.
    std::vector<GameObject*> MakeRoots(const std::string& names) {
        std::vector<GameObject*> roots;
        for (const char name : names) {
            roots.push_back(GameObject::Create(std::string(1, name)));
        }
        return roots;
    }
};

// A scene torn down by the next load goes front to back: each root's tree is disabled and destroyed, and
// only then taken off the scene, so each handler sees its own root and those after it.
TEST_F(SceneTest, TeardownGoesFrontToBackAndHandlersSeeTheRootsNotYetTornDown) {
    for (GameObject* root : MakeRoots("ABC")) {
        root->AddComponent<RootWatcher>();
    }
    GameObject* child = GameObject::Create("c");
    child->transform().SetParent(&GameObject::Find("B")->transform());
    child->AddComponent<RootWatcher>();

    ASSERT_TRUE(engine().scenes().LoadNow("Empty"));
    EXPECT_THAT(HookCalls(),
                ElementsAre("A:OnDisable:ABC", "A:OnDestroy:ABC", "B:OnDisable:BC", "c:OnDisable:BC",
                            "B:OnDestroy:BC", "c:OnDestroy:BC", "C:OnDisable:C", "C:OnDestroy:C"));
    EXPECT_EQ(RootNames(), "");
}

// Roots taken off the front leave the others in order, and every way of placing a root still counts from
// the first live one: moved to the front, asked for its place, added at the end, taken from the middle.
TEST_F(SceneTest, RootsKeepTheirOrderAfterTheFrontOnesAreTakenAway) {
    const std::vector<GameObject*> roots = MakeRoots("ABCDEFG");
    Object::DestroyImmediate(roots[0]);
    Object::DestroyImmediate(roots[1]);
    EXPECT_EQ(RootNames(), "CDEFG");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 5);
    EXPECT_EQ(roots[2]->transform().GetSiblingIndex(), 0);

    roots[4]->transform().SetSiblingIndex(0);
    EXPECT_EQ(RootNames(), "ECDFG");
    EXPECT_EQ(roots[3]->transform().GetSiblingIndex(), 2);
    roots[2]->transform().SetSiblingIndex(3);
    EXPECT_EQ(RootNames(), "EDFCG");

    MakeRoots("H");
    Object::DestroyImmediate(roots[5]);
    EXPECT_EQ(RootNames(), "EDCGH");
    for (const char name : std::string("EDC")) {
        Object::DestroyImmediate(GameObject::Find(std::string(1, name)));
    }
    EXPECT_EQ(RootNames(), "GH");
    roots[6]->transform().SetAsLastSibling();
    EXPECT_EQ(RootNames(), "HG");
}

}  // namespace
