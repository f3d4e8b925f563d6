#include "framework/analytics/Performance/FpsMonitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "tests/support/AppFixture.h"

namespace Orrivane::OvPerformance {
namespace {

class FpsMonitorTest : public testing_support::AppFixture {
protected:
    void TearDown() override {
        monitor.StopMeasurement();
        platform::Application::set_targetFrameRate(60);
        AppFixture::TearDown();
    }
    void Start() {
        monitor.StartMeasurement(
            [this](float duration, float min, float max, float average) {
                windows.push_back({duration, min, max, average, platform::Time::unscaledTime()});
            },
            [this](float fps) { lows.push_back(fps); });
    }
    // Runs `frames` frames at `fps` on the virtual clock.
    void RunAt(int fps, int frames) {
        platform::Application::set_targetFrameRate(fps);
        engine().RunFrames(frames);
    }
    struct Window {
        float duration, min, max, average, endedAt;
    };

    FpsMonitor monitor;
    std::vector<Window> windows;
    std::vector<float> lows;
};

// A dip below 20 fps is reported once, and again only after the rate was back at 20 or more.
TEST_F(FpsMonitorTest, ADipBelowTwentyIsReportedOnceUntilTheRateRecovers) {
    Start();
    RunAt(60, 60);
    EXPECT_TRUE(lows.empty());
    RunAt(10, 10);
    ASSERT_EQ(lows.size(), 1u);
    EXPECT_NEAR(lows[0], 10.0f, 0.01f);
    RunAt(20, 5);
    RunAt(10, 5);
    EXPECT_EQ(lows.size(), 2u);
}

// A 30 s pause in the middle of a window adds 30 s of real time to it; the frame that spans the pause is
// no measure of the rate.
TEST_F(FpsMonitorTest, APauseLengthensTheWindowByItsLength) {
    platform::Application::set_targetFrameRate(60);
    const float startedAt = platform::Time::unscaledTime();
    Start();
    engine().RunFor(50.0);
    monitor.Pause();
    engine().RunFor(30.0);
    monitor.Resume();
    engine().RunFor(60.0);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NEAR(windows[0].endedAt - startedAt, 130.0f, 0.1f);
    EXPECT_EQ(windows[0].duration, 100.0f);
    EXPECT_NEAR(windows[0].min, 60.0f, 0.5f);
    EXPECT_NEAR(windows[0].max, 60.0f, 0.5f);
    EXPECT_NEAR(windows[0].average, 60.0f, 0.5f);
    EXPECT_TRUE(lows.empty());
}

TEST_F(FpsMonitorTest, StoppingEndsTheWindowWithoutAReport) {
    Start();
    engine().RunFor(20.0);
    monitor.StopMeasurement();
    engine().RunFor(100.0);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(monitor.totalFrameCount, 0);
}

}  // namespace
}  // namespace Orrivane::OvPerformance
