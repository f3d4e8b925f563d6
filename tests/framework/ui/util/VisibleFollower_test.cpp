/*
 * Checks a component that shows a list of other objects when it is enabled and hides them when it
 * is disabled. Showing waits for the next frame while hiding is immediate, so the tests look at
 * the followers both before and after a tick.
 */
#include "framework/ui/util/VisibleFollower.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

class VisibleFollowerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        leader = platform::GameObject::Create("Leader");
        leader->SetActive(false);
        follower = leader->AddComponent<VisibleFollower>();
        for (const char* name : {"Badge", "Glow"}) {
            platform::GameObject* object = platform::GameObject::Create(name);
            object->SetActive(false);
            follower->_followers.emplace_back(object);
        }
        // An empty entry sits in the list in both tests, so showing and hiding have to step over
        // it.
        follower->_followers.emplace_back(nullptr);
    }
    bool FollowersShow() const {
        return follower->_followers[0]->activeSelf() && follower->_followers[1]->activeSelf();
    }
    platform::GameObject* leader = nullptr;
    VisibleFollower* follower = nullptr;
};

TEST_F(VisibleFollowerTest, TheFollowersShowAFrameAfterAndHideWithTheLeader) {
    leader->SetActive(true);
    EXPECT_FALSE(FollowersShow());
    engine().Tick();
    EXPECT_TRUE(FollowersShow());
    follower->set_enabled(false);
    // No tick comes between disabling and these checks, so hiding cannot be put off to a later
    // frame.
    EXPECT_FALSE(follower->_followers[0]->activeSelf());
    EXPECT_FALSE(follower->_followers[1]->activeSelf());
}

TEST_F(VisibleFollowerTest, EnabledAndDisabledInOneFrameLeavesTheFollowersHidden) {
    leader->SetActive(true);
    // Disabling has to drop the pending show as well, or the followers would appear in the next
    // frame under a hidden leader.
    leader->SetActive(false);
    engine().RunFrames(3);
    EXPECT_FALSE(follower->_followers[0]->activeSelf());
    EXPECT_FALSE(follower->_followers[1]->activeSelf());
}

}  // namespace
}  // namespace Orrivane::Util
