/*
 * Checks the service that steps jobs once a frame and reports their end by key. AddJob takes a
 * job's first step itself; if the job goes on, a runner component on an object named
 * "UpdateService" steps it in later passes until MoveNext returns false, then its callback gets
 * the key. Tests count steps in CountingJob and collect keys in `done`. A count is therefore one
 * for AddJob plus one for each pass the job took part in, so two frames after adding it is 3.
 */
#include "framework/util/tween/UpdateService.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using platform::testing::LogRecorder;

// A job that counts its steps and ends after `steps` of them; `onStep` runs at each step first.
class CountingJob : public IEnumerator {
public:
    explicit CountingJob(int steps, std::function<void()> onStep = {})
        : steps_(steps), onStep_(std::move(onStep)) {}
    // The step is counted before `onStep` runs, so a step that throws still shows in `taken`. The
    // answer is false on step number `steps`: with 3 it is true, true, false, and with 1 the job
    // ends at its first step.
    bool MoveNext() override {
        ++taken;
        if (onStep_) {
            onStep_();
        }
        return taken < steps_;
    }
    int taken = 0;

private:
    int steps_;
    std::function<void()> onStep_;
};

class UpdateServiceTest : public testing_support::EngineFixture {
protected:
    // The keys the done callbacks heard, in order.
    std::vector<int> done;
    // Captures the fixture, so the callback is valid only as long as the test runs.
    UpdateService::Callback Done() {
        return [this](int key) { done.push_back(key); };
    }
    // Found by name at each call instead of being kept, because tests destroy the runner and
    // expect a new one. It is null until a job has been added.
    static platform::GameObject* Runner() { return platform::GameObject::Find("UpdateService"); }
};

TEST_F(UpdateServiceTest, AJobEndingAtItsFirstStepCallsBackInsideAddJobAndIsNeverKept) {
    auto job = std::make_shared<CountingJob>(1);
    const int key = UpdateService::AddJob(job, Done());
    EXPECT_EQ(done, std::vector<int>{key});
    EXPECT_FALSE(UpdateService::ContainsJob(key));
    // Removing a key that has already finished is answered with false; it is not an error.
    EXPECT_FALSE(UpdateService::RemoveJob(key));
}

TEST_F(UpdateServiceTest, AKeptJobStepsOnceAFrameAndCallsBackWithItsKeyWhenItEnds) {
    auto job = std::make_shared<CountingJob>(3);
    const int key = UpdateService::AddJob(job, Done());
    EXPECT_EQ(job->taken, 1);
    EXPECT_TRUE(UpdateService::ContainsJob(key));
    engine().Tick();
    EXPECT_EQ(job->taken, 2);
    EXPECT_TRUE(done.empty());
    engine().Tick();
    EXPECT_EQ(job->taken, 3);
    EXPECT_EQ(done, std::vector<int>{key});
    EXPECT_FALSE(UpdateService::ContainsJob(key));
}

TEST_F(UpdateServiceTest, ANullJobThrowsAndChangesNothing) {
    try {
        UpdateService::AddJob(nullptr, Done());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "UpdateService : job is null");
    }
    // The job is tested before the runner is made, so a refused call leaves no object in the
    // scene.
    EXPECT_EQ(Runner(), nullptr);
}

TEST_F(UpdateServiceTest, TheFirstAddJobMakesOneRunnerThatSurvivesSceneLoads) {
    UpdateService::AddJob(std::make_shared<CountingJob>(5));
    UpdateService::AddJob(std::make_shared<CountingJob>(5));
    platform::GameObject* runner = Runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(runner->GetComponent<UpdateService>(), nullptr);
    // No scene is loaded here. Survival is judged by where the runner lives: in the last of the
    // loaded scenes, which is not the active one and so is not replaced with it.
    EXPECT_EQ(runner->scene(), platform::SceneManager::LoadedScenes().back());
    EXPECT_NE(runner->scene(), &platform::SceneManager::GetActiveScene());
}

TEST_F(UpdateServiceTest, RemovingTwiceAnswersTrueThenFalseWithoutCallbacks) {
    const int key = UpdateService::AddJob(std::make_shared<CountingJob>(10), Done());
    EXPECT_TRUE(UpdateService::RemoveJob(key));
    EXPECT_FALSE(UpdateService::RemoveJob(key));
    engine().Tick();
    EXPECT_TRUE(done.empty());
}

TEST_F(UpdateServiceTest, AJobRemovingALaterOneInThePassKeepsItFromStepping) {
    int laterKey = 0;
    auto first = std::make_shared<CountingJob>(10, [&] {
        // The first step runs inside AddJob, when `laterKey` is still 0 and there is nothing to
        // remove. The removal happens at the second step, in the middle of the pass and ahead of
        // the later job's turn.
        if (laterKey != 0) {
            UpdateService::RemoveJob(laterKey);
        }
    });
    UpdateService::AddJob(first);
    auto later = std::make_shared<CountingJob>(10);
    laterKey = UpdateService::AddJob(later, Done());
    engine().Tick();
    EXPECT_EQ(first->taken, 2);
    // Still the one step from AddJob: a pass must look again at whether a job is kept before
    // stepping it, not walk a list fixed at its start.
    EXPECT_EQ(later->taken, 1);
    EXPECT_TRUE(done.empty());
}

TEST_F(UpdateServiceTest, AJobAddedDuringAPassStepsInsideAddJobAndThenNextFrame) {
    std::shared_ptr<CountingJob> added;
    bool armed = false;
    auto spawner = std::make_shared<CountingJob>(2, [&] {
        if (armed && !added) {
            added = std::make_shared<CountingJob>(10);
            UpdateService::AddJob(added);
        }
    });
    UpdateService::AddJob(spawner);
    // Armed only now, because the spawner's own first step runs inside AddJob, outside a pass. It
    // spawns on its second step, which is also its last, so the list gains and loses a job in one
    // pass.
    armed = true;
    engine().Tick();
    ASSERT_NE(added, nullptr);
    // One step, not two: the pass under way must not reach the job it has just gained.
    EXPECT_EQ(added->taken, 1);
    engine().Tick();
    EXPECT_EQ(added->taken, 2);
}

TEST_F(UpdateServiceTest, AThrowingJobIsDroppedWithoutCallbackWhileTheRestOfThePassRuns) {
    LogRecorder log;
    int steps = 0;
    auto thrower = std::make_shared<CountingJob>(10, [&] {
        // Step 1 is taken by AddJob and has to succeed for the job to be kept; step 2 falls in the
        // pass, where the exception is logged and does not leave Tick.
        if (++steps == 2) {
            throw std::runtime_error("step failed");
        }
    });
    const int bad = UpdateService::AddJob(thrower, Done());
    auto after = std::make_shared<CountingJob>(10);
    UpdateService::AddJob(after);
    engine().Tick();
    EXPECT_FALSE(UpdateService::ContainsJob(bad));
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(after->taken, 2);
    EXPECT_EQ(log.count(platform::LogType::Exception), 1);
}

// Inside AddJob there is a caller to tell, so the exception goes to it and is not logged. The tick
// afterwards shows that the job was not registered before its first step.
TEST_F(UpdateServiceTest, AFirstStepThatThrowsReachesTheCallerAndKeepsNothing) {
    auto job = std::make_shared<CountingJob>(10, [] { throw std::runtime_error("first"); });
    EXPECT_THROW(UpdateService::AddJob(job, Done()), std::runtime_error);
    engine().Tick();
    EXPECT_EQ(job->taken, 1);
    EXPECT_TRUE(done.empty());
}

TEST_F(UpdateServiceTest, ACallbackThatThrowsIsLoggedAndThePassGoesOn) {
    LogRecorder log;
    // Two steps put the end, and with it the throwing callback, inside the pass and not inside
    // AddJob.
    UpdateService::AddJob(std::make_shared<CountingJob>(2),
                          [](int) { throw std::runtime_error("callback"); });
    auto after = std::make_shared<CountingJob>(10);
    UpdateService::AddJob(after);
    engine().Tick();
    EXPECT_EQ(after->taken, 2);
    EXPECT_EQ(log.count(platform::LogType::Exception), 1);
}

TEST_F(UpdateServiceTest, ADestroyedRunnerStopsEverythingUntilTheNextAddJob) {
    auto job = std::make_shared<CountingJob>(100);
    UpdateService::AddJob(job);
    platform::Object::Destroy(Runner());
    engine().RunFrames(3);
    EXPECT_EQ(Runner(), nullptr);
    // Read rather than assumed, since the job may still have stepped in the frame of the
    // destruction. What counts is that it then stands still.
    const int stalled = job->taken;
    engine().RunFrames(2);
    EXPECT_EQ(job->taken, stalled);
    UpdateService::AddJob(std::make_shared<CountingJob>(100));
    ASSERT_NE(Runner(), nullptr);
    engine().Tick();
    // The jobs outlive their runner: the new one made by AddJob picks up the old job where it
    // stopped.
    EXPECT_EQ(job->taken, stalled + 1);
}

TEST_F(UpdateServiceTest, ASecondRunnerComponentRemovesItselfAndLeavesItsObject) {
    auto job = std::make_shared<CountingJob>(100);
    UpdateService::AddJob(job);
    platform::GameObject* other = platform::GameObject::Create("Other");
    UpdateService* second = other->AddComponent<UpdateService>();
    // The component is expected to destroy itself, after which `second` would dangle. The Ref can
    // still be asked and turns false.
    const platform::Ref<UpdateService> watch(second);
    engine().Tick();
    // Only the registered runner stepped the job in the frame the second one left.
    EXPECT_EQ(job->taken, 2);
    EXPECT_FALSE(watch);
    EXPECT_NE(platform::GameObject::Find("Other"), nullptr);
    EXPECT_NE(Runner()->GetComponent<UpdateService>(), nullptr);
}

TEST_F(UpdateServiceTest, EqualJobsUnderDifferentObjectsBothFinish) {
    // Two jobs alike in every field: keys come from a counter, so neither replaces the other.
    const int a = UpdateService::AddJob(std::make_shared<CountingJob>(3), Done());
    const int b = UpdateService::AddJob(std::make_shared<CountingJob>(3), Done());
    EXPECT_NE(a, b);
    engine().RunFrames(2);
    // Both end in the same pass, and their callbacks come in the order in which the jobs were
    // added.
    EXPECT_EQ(done, (std::vector<int>{a, b}));
}

TEST_F(UpdateServiceTest, TheSameJobAddedTwiceKeepsItsKeyAndOnlyTheNewCallback) {
    auto job = std::make_shared<CountingJob>(4);
    std::vector<std::string> heard;
    const int first = UpdateService::AddJob(job, [&](int) { heard.push_back("first"); });
    const int second = UpdateService::AddJob(job, [&](int) { heard.push_back("second"); });
    // The key belongs to the job object, so adding it again replaces the callback and leaves one
    // entry, not two. Five frames are more than its four steps need.
    EXPECT_EQ(first, second);
    engine().RunFrames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(UpdateServiceTest, ManyJobsAllStepOnceAFrame) {
    // Nine jobs outgrow the first two buffer sizes (4, then 8).
    std::vector<std::shared_ptr<CountingJob>> jobs;
    for (int i = 0; i < 9; ++i) {
        jobs.push_back(std::make_shared<CountingJob>(100));
        UpdateService::AddJob(jobs.back());
    }
    // Growing the buffer must neither lose a job nor step it twice; either would show as a count
    // other than 1 + 2.
    engine().RunFrames(2);
    for (const auto& job : jobs) {
        EXPECT_EQ(job->taken, 3);
    }
}

}  // namespace
}  // namespace Orrivane::Util
