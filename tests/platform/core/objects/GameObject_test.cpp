/*
 * Checks that activeInHierarchy on the lowest object of a chain follows a change made above it, to
 * its parent or to its scene. Each Change pairs an action on a Chain with the answer expected
 * afterwards, and one test body builds the chain, asks once, applies the action and asks again. A
 * further way to turn the answer is covered by one more Change in the list.
 */
#include "platform/core/objects/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/Scene.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/World.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::SceneManager;

// A chain root > middle > leaf, all active, and an inactive object beside it.
struct Chain {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    GameObject* hidden;
};

struct Change {
    // Becomes part of the test's name, so gtest needs it unique in the list and free of spaces and
    // punctuation.
    std::string name;
    std::function<void(Chain&)> apply;
    bool leafActive;
};

class GameObjectActiveTest : public testing_support::EngineFixture,
                             public testing::WithParamInterface<Change> {
protected:
    Chain MakeChain() {
        Chain chain{GameObject::Create("root"), GameObject::Create("middle"), GameObject::Create("leaf"),
                    GameObject::Create("hidden")};
        chain.middle->transform().SetParent(&chain.root->transform(), false);
        chain.leaf->transform().SetParent(&chain.middle->transform(), false);
        // Hidden is outside the chain, so the leaf still starts out active; a case has to move
        // something under hidden for its state to count.
        chain.hidden->SetActive(false);
        return chain;
    }
};

// The leaf is asked first, then the chain changes: the answer must follow every change that can turn it.
TEST_P(GameObjectActiveTest, TheLeafFollowsAChangeMadeAfterItWasAsked) {
    Chain chain = MakeChain();
    // A leaf that began inactive would let the cases expecting false pass without any change
    // reaching it.
    ASSERT_TRUE(chain.leaf->activeInHierarchy());
    ASSERT_TRUE(chain.middle->activeInHierarchy());
    GetParam().apply(chain);
    // After RootDestroyed the leaf is still read through its pointer. No tick runs in between, so
    // its memory is still there.
    EXPECT_EQ(chain.leaf->activeInHierarchy(), GetParam().leafActive);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GameObjectActiveTest,
    testing::Values(
        Change{"RootDeactivated", [](Chain& c) { c.root->SetActive(false); }, false},
        Change{"RootDeactivatedAndActivatedAgain",
               [](Chain& c) {
                   c.root->SetActive(false);
                   // Without this check in the middle, an answer stuck at true would pass the
                   // case.
                   EXPECT_FALSE(c.leaf->activeInHierarchy());
                   c.root->SetActive(true);
               },
               true},
        Change{"MiddleMovedUnderAnInactiveObject",
               [](Chain& c) { c.middle->transform().SetParent(&c.hidden->transform()); }, false},
        Change{"LeafMovedUnderAnInactiveObjectAndBack",
               [](Chain& c) {
                   c.leaf->transform().SetParent(&c.hidden->transform());
                   EXPECT_FALSE(c.leaf->activeInHierarchy());
                   // The leaf returns to root, not to middle, so it ends as a direct child of an
                   // active object.
                   c.leaf->transform().SetParent(&c.root->transform());
               },
               true},
        Change{"InactiveObjectActivatedAboveTheLeaf",
               [](Chain& c) {
                   c.root->transform().SetParent(&c.hidden->transform());
                   EXPECT_FALSE(c.leaf->activeInHierarchy());
                   // The chain is now hidden > root > middle > leaf, so the activation must reach
                   // three levels down.
                   c.hidden->SetActive(true);
               },
               true},
        Change{"MiddleDetachedToTheRootUnderAnInactiveRoot",
               [](Chain& c) {
                   c.root->SetActive(false);
                   // Middle takes the leaf along, and the inactive root is no longer above either
                   // of them.
                   c.middle->transform().SetParent(nullptr);
               },
               true},
        Change{"RootDestroyed",
               [](Chain& c) { platform::Engine::Current().world().DestroyImmediate(*c.root); }, false},
        Change{"SceneUnloaded", [](Chain&) { SceneManager::GetActiveScene().set_isLoaded(false); }, false},
        Change{"RootKeptAcrossLoadsWhileItsSceneUnloads",
               [](Chain& c) {
                   // Has to come before the unload: the same unload without it is the case above,
                   // which expects false.
                   SceneManager::DontDestroyOnLoad(*c.root);
                   SceneManager::GetActiveScene().set_isLoaded(false);
               },
               true}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
