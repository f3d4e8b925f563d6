/*
 * Checks how path requests from many agents are queued and shared out under a fixed number of
 * paths a frame. The fixture loads a bare floor, Arrive puts agents on it and keeps them in
 * walkers_ in order of arrival, and Send asks for a path without computing it. Ticking the engine
 * then serves part of the queue, and the tests look at who has a path after how many ticks.
 */
#include "platform/nav/NavMeshSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::NavMeshAgent;
using platform::NavMeshSystem;
using platform::Vector3;

// A busy park's crowd: the capacity of Stage1's facilities plus the 30 let in beyond it.
constexpr int kCrowd = 45 + 30;
constexpr int kBudget = NavMeshSystem::kPathsPerFrame;

// Frames a request waits at most behind `older` requests made before it.
constexpr int FramesBehind(int older) {
    // Older requests fill older / kBudget whole frames, and the added one is the frame that serves
    // the request itself: kBudget - 1 older requests give 1 frame, kBudget give 2.
    return older / kBudget + 1;
}

// A 40 x 40 m floor and nothing on it.
constexpr const char* kFloor = R"({"objects": [
  {"name": "Floor", "components": [{"type": "platform.NavMeshWalkable",
     "fields": {"shape": 1, "size": [40, 0, 40]}}]}
]})";

class NavMeshSystemTest : public testing_support::EngineFixture {
protected:
    // The types are registered before the load because the scene names its walkable component by
    // type string. Arrive expects an agent to be on the mesh as soon as it is added, so the floor
    // is loaded and ticked first.
    void SetUp() override {
        EngineFixture::SetUp();
        platform::NavTypes::Register();
        WriteAsset("Scenes/Floor.json", kFloor);
        ASSERT_TRUE(engine().scenes().LoadNow("Floor"));
        engine().Tick();
    }

    // A walker standing on the floor at `x`, 15 m south of the middle, enabled now (and so stepped after
    // every walker enabled before it).
    NavMeshAgent& Arrive(float x) {
        GameObject* object = GameObject::Create("Walker" + std::to_string(walkers_.size()));
        object->transform().set_position({x, 0, -15});
        NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
        EXPECT_TRUE(agent->isOnNavMesh());
        walkers_.push_back(agent);
        return *agent;
    }
    void Crowd(int count) {
        for (int i = 0; i < count; ++i) {
            // Even steps from x = -18 that stop short of 18: 75 walkers stand 0.48 m apart and the
            // last is at 17.52, which leaves x = 18 free for a later arrival.
            Arrive(-18.0f + 36.0f * static_cast<float>(i) / static_cast<float>(count));
        }
    }
    // Sends `agent` to the north edge of the floor.
    static void Send(NavMeshAgent& agent) {
        ASSERT_TRUE(agent.SetDestination({agent.transform().position().x, 0, 15}));
    }
    // Both halves are needed: an agent that has asked for nothing is not pending either, but it
    // has no path.
    static bool Served(const NavMeshAgent& agent) { return !agent.pathPending() && agent.hasPath(); }
    int ServedCount() const {
        int served = 0;
        for (const NavMeshAgent* agent : walkers_) {
            served += Served(*agent) ? 1 : 0;
        }
        return served;
    }

    std::vector<NavMeshAgent*> walkers_;
};

TEST_F(NavMeshSystemTest, ACrowdAskingAtOnceIsServedWithinTheBudgetAFrame) {
    Crowd(kCrowd);
    for (NavMeshAgent* agent : walkers_) {
        Send(*agent);
    }
    // The last round is the one in which the budget covers the whole crowd, so the loop ends with
    // everyone served.
    for (int frame = 1; frame <= FramesBehind(kCrowd - 1); ++frame) {
        engine().Tick();
        EXPECT_EQ(ServedCount(), std::min(kCrowd, frame * kBudget)) << "after frame " << frame;
    }
}

TEST_F(NavMeshSystemTest, PathsAreComputedInTheOrderTheyWereAskedForNotTheOrderAgentsArrived) {
    Crowd(kCrowd);
    for (auto agent = walkers_.rbegin(); agent != walkers_.rend(); ++agent) {
        Send(**agent);
    }
    engine().Tick();
    for (int i = 0; i < kCrowd; ++i) {
        // The requests were made from the last walker to the first, so one frame's budget goes to
        // the kBudget highest indices.
        EXPECT_EQ(Served(*walkers_[static_cast<std::size_t>(i)]), i >= kCrowd - kBudget) << "walker " << i;
    }
}

TEST_F(NavMeshSystemTest, ANewArrivalGetsItsPathWhileTheWholeCrowdKeepsAskingAgain) {
    Crowd(kCrowd);
    const std::vector<NavMeshAgent*> crowd = walkers_;
    const auto askAgain = [&crowd] {
        for (NavMeshAgent* agent : crowd) {
            // Leaving out the waiting agents means that only those already served join the queue
            // again.
            if (!agent->pathPending()) {
                Send(*agent);
            }
        }
    };
    askAgain();
    engine().RunFrames(3);
    askAgain();

    NavMeshAgent& newcomer = Arrive(18.0f);
    Send(newcomer);
    int frames = 0;
    // The bound is ten times the allowed wait, so a newcomer that is starved ends in a failed
    // check and not in an endless loop.
    while (!Served(newcomer) && frames < 10 * FramesBehind(kCrowd)) {
        engine().Tick();
        ++frames;
        askAgain();
    }
    EXPECT_TRUE(Served(newcomer)) << "the newcomer still waits for its path after " << frames << " frames";
    EXPECT_LE(frames, FramesBehind(kCrowd));
}

TEST_F(NavMeshSystemTest, AskingAgainWhileWaitingKeepsTheRequestsPlace) {
    // One more than the budget leaves exactly one agent waiting after a tick. Had the second
    // request gone to the back of the queue, that agent would be the first walker.
    Crowd(kBudget + 1);
    for (NavMeshAgent* agent : walkers_) {
        Send(*agent);
    }
    NavMeshAgent& first = *walkers_.front();
    ASSERT_TRUE(first.SetDestination({0, 0, 10}));
    engine().Tick();
    EXPECT_TRUE(Served(first));
    EXPECT_TRUE(walkers_.back()->pathPending());
    EXPECT_NEAR(first.destination().z, 10.0f, 0.5f);
}

}  // namespace
