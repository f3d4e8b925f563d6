#include "framework/analytics/AnalyticsQueue.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/AppFixture.h"

namespace {

using Orrivane::LaunchOps::Analytics::AnalyticsQueue;
using platform::LogType;
using platform::testing::LogRecorder;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsQueueTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        HoldStartUp();
    }
    // A report that notes its name.
    std::function<void()> Report(const std::string& name) {
        return [this, name] { sent_.push_back(name); };
    }

    std::vector<std::string> sent_;
};

// Reports made before the application is initialised wait, also behind the first one made after it, and
// go out in the order they were made.
TEST_F(AnalyticsQueueTest, ReportsWaitForTheApplicationAndGoOutInOrder) {
    AnalyticsQueue::Send(Report("a"));
    AnalyticsQueue::Send(Report("b"));
    engine().RunFrames(3);
    EXPECT_TRUE(sent_.empty());
    app()._isInitialized = true;
    AnalyticsQueue::Send(Report("c"));
    EXPECT_TRUE(sent_.empty());
    engine().RunFrames(1);
    EXPECT_THAT(sent_, ElementsAre("a", "b", "c"));
    AnalyticsQueue::Send(Report("d"));
    EXPECT_THAT(sent_, ElementsAre("a", "b", "c", "d"));
}

TEST_F(AnalyticsQueueTest, AFailingReportIsLoggedAndTheNextStillGoesOut) {
    AnalyticsQueue::Send([] { throw std::runtime_error("service gone"); });
    AnalyticsQueue::Send(Report("after"));
    LogRecorder log;
    app()._isInitialized = true;
    engine().RunFrames(1);
    EXPECT_THAT(sent_, ElementsAre("after"));
    ASSERT_EQ(log.count(LogType::Exception), 1);
    EXPECT_THAT(log.messages()[0].text, HasSubstr("service gone"));
}

// An engine that stops (its tasks go) before the application is initialised takes the waiting reports with
// it, with a warning; they do not turn up later.
TEST_F(AnalyticsQueueTest, ReportsOfAStoppedEngineAreDroppedWithAWarning) {
    LogRecorder log;
    AnalyticsQueue::Send(Report("lost"));
    engine().tasks().Clear();
    EXPECT_EQ(log.count(LogType::Warning), 1);
    AnalyticsQueue::Send(Report("kept"));
    app()._isInitialized = true;
    engine().RunFrames(1);
    EXPECT_THAT(sent_, ElementsAre("kept"));
}

}  // namespace
