#include "framework/analytics/AnalyticsHelper.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/AppFixture.h"

namespace {

using Orrivane::LaunchOps::Analytics::AnalyticsHelper;
using testing::ElementsAre;

class AnalyticsHelperTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        HoldStartUp();
        app()._isInitialized = true;
    }
    // The stage ids of the "level_start" events the app-analytics service received, in order.
    static std::vector<std::string> LevelStarts() {
        std::vector<std::string> stages;
        for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
            if (entry["details"]["name"] == "level_start") {
                stages.push_back(entry["details"]["parameters"][0]["stage_id"].get<std::string>());
            }
        }
        return stages;
    }
};

TEST_F(AnalyticsHelperTest, EachStageStartsOncePerInstallation) {
    AnalyticsHelper::StartStage(0);
    AnalyticsHelper::StartStage(0);
    platform::PlayerPrefs::Load();
    AnalyticsHelper::StartStage(0);
    AnalyticsHelper::StartStage(12);
    EXPECT_THAT(LevelStarts(), ElementsAre("stage_000", "stage_012"));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ah_ss_0"), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ah_ss_12"), 1);
}

}  // namespace
