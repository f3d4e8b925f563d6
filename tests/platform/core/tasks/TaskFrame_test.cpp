#include "platform/core/tasks/TaskFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Task;
using platform::TaskLifetime;
using platform::Tasks;

// Each line the walkers' tasks reached; kept outside them, so that it can be read after they are gone.
std::vector<std::string>& Reached() {
    static std::vector<std::string> reached;
    return reached;
}

// A behaviour whose tasks write down each line they reach.
class Walker : public platform::Behaviour {
public:
    // Walks for a while: a task of the behaviour's own that a bound task awaits.
    Task<void> Walk() {
        co_await Tasks::Delay(0.5f);
        Reached().push_back("walked");
    }
    Task<void> WalkTwice() {
        return StartTask([this]() -> Task<void> {
            co_await Walk();
            Reached().push_back("after the walk");
        });
    }
};

class TaskFrameTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Reached().clear();
    }
};

// A ride's task waits on one of its own: when the ride goes, neither frame resumes and nothing stays
// parked.
TEST_F(TaskFrameTest, TheTasksABoundTaskWaitsForGoWithIt) {
    auto* walker = GameObject::Create("Walker")->AddComponent<Walker>();
    const Task<void> task = walker->WalkTwice();
    engine().RunFrames(2);
    ASSERT_EQ(engine().tasks().PendingCount(), 1);
    platform::Object::DestroyImmediate(&walker->gameObject());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(engine().tasks().PendingCount(), 0);
    engine().RunFor(1.0);
    EXPECT_TRUE(Reached().empty());
}

// A task that deactivates its own object runs on to its next wait, and ends there.
TEST_F(TaskFrameTest, ATaskEndedWhileItRunsEndsAtItsNextWait) {
    auto* walker = GameObject::Create("Walker")->AddComponent<Walker>();
    const Task<void> task = walker->StartTask(
        [walker]() -> Task<void> {
            walker->gameObject().SetActive(false);
            Reached().push_back("ran on");
            co_await Tasks::NextFrame();
            Reached().push_back("resumed");
        },
        TaskLifetime::UntilDisabled);
    engine().RunFrames(3);
    EXPECT_EQ(Reached(), std::vector<std::string>{"ran on"});
    EXPECT_TRUE(task.IsCanceled());
}

// A worker's walk ends by returning the worker to its pool: the walk, which is running, goes on to its
// next wait and ends there; the bound task waiting for it never resumes.
TEST_F(TaskFrameTest, ATaskWaitedForThatEndsItsOwnerEndsAtItsNextWait) {
    auto* walker = GameObject::Create("Walker")->AddComponent<Walker>();
    const auto walk = [walker]() -> Task<void> {
        co_await Tasks::NextFrame();
        walker->gameObject().SetActive(false);
        Reached().push_back("walk ran on");
        co_await Tasks::NextFrame();
        Reached().push_back("walk resumed");
    };
    const Task<void> task = walker->StartTask(
        [walk]() -> Task<void> {
            co_await walk();
            Reached().push_back("after the walk");
        },
        TaskLifetime::UntilDisabled);
    engine().RunFrames(4);
    EXPECT_EQ(Reached(), std::vector<std::string>{"walk ran on"});
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(engine().tasks().PendingCount(), 0);
}

TEST_F(TaskFrameTest, ABehaviourThatEndedStartsNothing) {
    auto* walker = GameObject::Create("Walker")->AddComponent<Walker>();
    walker->set_enabled(false);
    const auto body = [walker]() -> Task<void> {
        Reached().push_back("ran");
        co_return;
    };
    EXPECT_TRUE(walker->StartTask(body, TaskLifetime::UntilDisabled).IsCanceled());
    EXPECT_TRUE(Reached().empty());
    // Disabled is not destroyed: a task bound to the behaviour's life runs.
    EXPECT_TRUE(walker->StartTask(body).IsCompleted());
    EXPECT_EQ(Reached(), std::vector<std::string>{"ran"});
}

// Each spell of being enabled has its own token, so that a task of the last spell does not end the next.
TEST_F(TaskFrameTest, EachSpellOfBeingEnabledHasItsOwnDisableToken) {
    auto* walker = GameObject::Create("Walker")->AddComponent<Walker>();
    const platform::CancellationToken first = walker->GetCancellationTokenOnDisable();
    EXPECT_FALSE(first.IsCancellationRequested());
    walker->set_enabled(false);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_TRUE(walker->GetCancellationTokenOnDisable().IsCancellationRequested());
    walker->set_enabled(true);
    const platform::CancellationToken second = walker->GetCancellationTokenOnDisable();
    EXPECT_FALSE(second.IsCancellationRequested());
    // A component that is no behaviour ends its spell with its object.
    platform::Transform& transform = walker->transform();
    const platform::CancellationToken object = transform.GetCancellationTokenOnDisable();
    walker->gameObject().SetActive(false);
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_TRUE(object.IsCancellationRequested());
}

}  // namespace
