/*
 * Checks the small records behind the analytics: the stage settings and their defaults, the debug
 * line and the parameter group. Settings and build flags come from JSON assets that a test writes
 * before the code under test reads them. A field or a whole asset that is absent falls back to the
 * defaults built into the settings type.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/analytics/CustomEventParamGroup.h"
#include "framework/analytics/DebugLogger.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using Orrivane::Core::AnalyticsV2::AnalyticsV2Settings;
using Orrivane::Core::AnalyticsV2::CustomEventLongParamGroup;
using Orrivane::Core::AnalyticsV2::DebugLogger;
using platform::testing::LogRecorder;

class AnalyticsRecordsTest : public testing_support::TelemetryFixture {};

TEST_F(AnalyticsRecordsTest, ANewSettingsAssetHasTheStageDefaults) {
    const AnalyticsV2Settings settings;
    EXPECT_TRUE(settings.UseStageAutoFunnel());
    EXPECT_EQ(settings.AutoFunnelLastStage(), 5);
    EXPECT_EQ(settings.StageSettings().Prefix_World(), "world");
    EXPECT_EQ(settings.StageSettings().Prefix_Stage(), "stage");
    EXPECT_EQ(settings.StageSettings().AdjustKey_World(), "world");
    EXPECT_EQ(settings.StageSettings().AdjustKey_Stage(), "stage");
}

// The shipped asset is read field by field: what it leaves out keeps the default.
TEST_F(AnalyticsRecordsTest, TheSettingsAssetOverridesOnlyWhatItNames) {
    // The nested stage setting is merged by field as well: "_prefix_stage" becomes "park" while
    // the world prefix beside it stays "world".
    WriteAsset("Resources/Orrivane/AnalyticsV2Settings.json",
               R"({"type": "Orrivane.Core.AnalyticsV2.AnalyticsV2Settings",
                   "fields": {"_autoFunnelLastStage": 3, "_stageSetting": {"_prefix_stage": "park"}}})");
    const AnalyticsV2Settings& settings = AnalyticsV2Settings::Load();
    EXPECT_EQ(settings.AutoFunnelLastStage(), 3);
    EXPECT_TRUE(settings.UseStageAutoFunnel());
    EXPECT_EQ(settings.StageSettings().Prefix_Stage(), "park");
    EXPECT_EQ(settings.StageSettings().Prefix_World(), "world");
}

// No settings asset is written here, so Load has to report one error and still return usable
// settings, with 5 as the last funnel stage.
TEST_F(AnalyticsRecordsTest, AMissingSettingsAssetIsLoggedAndTheDefaultsServe) {
    LogRecorder log;
    EXPECT_EQ(AnalyticsV2Settings::Load().AutoFunnelLastStage(), 5);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

// A line is written if the build is a development one or if its release logs are switched on. Only
// a release build with neither stays silent.
TEST_F(AnalyticsRecordsTest, TheDebugLineIsWrittenOnlyWhereLogsAreWanted) {
    const struct {
        const char* name;
        const char* fields;
        bool written;
    } cases[] = {
        {"development", R"({"_dev": true})", true},
        {"release", R"({"_dev": false})", false},
        {"release with its logs", R"({"_dev": false, "_isOnDebugLogAtReleaseMode": true})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAsset(
            "Resources/Orrivane/BuildSetting.json",
            std::string(R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": )") + c.fields + "}");
        // Drops the loaded assets, so that each case reads the build setting just written and not
        // the one of the case before.
        platform::Resources::UnloadAll();
        LogRecorder log;
        DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: abc");
        EXPECT_EQ(Logged(log, "[Orrivane.AnalyticsV2.Sender.SendFirstOpenEvent] token: abc"), c.written);
        // Counting all messages also catches a second line or a stray warning, which the search
        // for the text alone would miss.
        EXPECT_EQ(log.messages().size(), c.written ? 1u : 0u);
    }
}

// ToList must hand out the group's own list by reference. With a copy, the list taken after
// "first" would still have one element when "second" is added.
TEST_F(AnalyticsRecordsTest, AGroupsListShowsLaterAdditions) {
    CustomEventLongParamGroup group;
    group.Add("first", 1);
    const auto& list = group.ToList();
    group.Add("second", 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Name, "second");
    EXPECT_EQ(list[1].Value, 2);
}

}  // namespace
