#include "game/data/loading/ResourceLoadingSceneManager.h"

#include <string>

#include <gtest/gtest.h>

#include "game/interface/BrightDataHandler.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/GameFixture.h"

namespace {

using TALMERIX::Managers::ResourceLoadingSceneManager;

class ResourceLoadingSceneManagerTest : public testing_support::GameTest {};

// The web-indexing SDK never answers its start (its helper's per-frame step is switched off as soon as the
// first stage load makes it): the load holds for the service wait of real time, says which service did
// not answer, and opens Stage1 all the same.
TEST_F(ResourceLoadingSceneManagerTest, ASilentServiceHoldsTheFirstLoadForItsWaitAndNoLonger) {
    constexpr int kSilenced = 2;
    constexpr int kNeverOpened = 3;
    constexpr int kOpenedEarly = 4;
    constexpr int kOpenedLate = 5;
    const int code = RunGame([](platform::Engine& engine) {
        if (!engine.RunUntil(60 * 30,
                             [] { return platform::GameObject::Find("BrightDataHelper") != nullptr; })) {
            return 1;
        }
        platform::GameObject::Find("BrightDataHelper")->SetActive(false);
        const float asked = platform::Time::unscaledTime();
        if (!engine.RunUntil(60 * 60,
                             [] { return platform::SceneManager::GetActiveScene().name() == "Stage1"; })) {
            return kNeverOpened;
        }
        if (BrightDataHandler::IsInit) {
            return kSilenced;
        }
        const float held = platform::Time::unscaledTime() - asked;
        if (held < ResourceLoadingSceneManager::ServiceWaitSeconds) {
            return kOpenedEarly;
        }
        // What follows the wait (pools, the scene itself) takes a few frames, not seconds.
        return held < ResourceLoadingSceneManager::ServiceWaitSeconds + 2.0f ? 0 : kOpenedLate;
    });
    ASSERT_EQ(code, 0);
    const int silent = LinePosition(
        "[SceneManager] the web-indexing SDK did not answer within 30 s; the stage load goes on without it");
    ASSERT_GE(silent, 0);
    EXPECT_LT(silent, LinePosition("<color=cyan>Init Stage1 SpriteLoad Completed!</color>"));
}

}  // namespace
