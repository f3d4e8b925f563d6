/*
 * Drives the static trace calls and checks their effect in two places: the journal of the
 * app-analytics service and the recorded log lines. On Android the calls reach the service; on
 * another platform they leave the journal empty and only warn.
 */
#include "framework/analytics/Performance/FirebasePerformance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Application.h"
#include "tests/support/ServicesFixture.h"

namespace Orrivane::Core::AnalyticsV2 {
namespace {

class FirebasePerformanceTest : public testing_support::ServicesFixture {
protected:
    void TearDown() override {
        // The platform is process-wide state, so it goes back to Android before the base fixture
        // tears down.
        platform::Application::set_platform(platform::RuntimePlatform::Android);
        ServicesFixture::TearDown();
    }
};

TEST_F(FirebasePerformanceTest, OnAndroidATraceStartsAndStopsOnce) {
    FirebasePerformance::StartTrace("OV_RemoteConfig_b");
    FirebasePerformance::PutAttribute("OV_RemoteConfig_b", "step", "ab");
    FirebasePerformance::StopTrace("OV_RemoteConfig_b");
    // The recorder starts after the first stop, so the one warning counted belongs to the second.
    platform::testing::LogRecorder log;
    FirebasePerformance::StopTrace("OV_RemoteConfig_b");
    EXPECT_EQ(JournalCalls("AppAnalytics"),
              (std::vector<std::string>{"StartTrace", "PutTraceAttribute", "StopTrace"}));
    ASSERT_EQ(log.count(platform::LogType::Warning), 1);
    EXPECT_EQ(log.messages()[0].text, "Trace 'OV_RemoteConfig_b' does not exist.");
}

TEST_F(FirebasePerformanceTest, ElsewhereEveryOperationOnlyWarns) {
    platform::Application::set_platform(platform::RuntimePlatform::IPhonePlayer);
    platform::testing::LogRecorder log;
    FirebasePerformance::StartTrace("ad_load");
    FirebasePerformance::IncrementMetric("ad_load", "tries", 1);
    FirebasePerformance::StopTrace("ad_load");
    EXPECT_TRUE(JournalCalls("AppAnalytics").empty());
    // Three calls give four warnings, so at least one call warns more than once.
    EXPECT_EQ(log.count(platform::LogType::Warning), 4);
}

}  // namespace
}  // namespace Orrivane::Core::AnalyticsV2
