/*
 * Checks what the static accessors of BuildSetting answer from two sources: a JSON asset written
 * by the test and the service settings, changed through an override file. The helpers write these
 * files into the fixture's environment, and the accessors then read them without being handed an
 * instance. Ad ids also depend on the current platform, which a test may switch between two reads.
 */
#include "framework/app/BuildSetting.h"

#include <gtest/gtest.h>

#include "framework/app/ShellTypes.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Paths.h"
#include "platform/services/ServiceSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

using Orrivane::BuildTools::BuildSetting;
using platform::Application;
using platform::RuntimePlatform;

class BuildSettingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Orrivane::Core::ShellTypes::Register();
        platform::ServiceSettings::Reload();
    }
    // Puts the platform back to Android because it is process-wide state, and the first reads of
    // the ad id test count on Android without setting it.
    void TearDown() override {
        Application::set_platform(RuntimePlatform::Android);
        platform::ServiceSettings::Reload();
        EngineFixture::TearDown();
    }
    // Takes the inside of the "fields" object without its braces: passing "_code": "build_7"
    // yields {"type": ..., "fields": {"_code": "build_7"}}.
    void WriteSettings(const std::string& fields) {
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {)" + fields + "}}");
    }
    // The reload is what makes the new file count. A failed ASSERT here leaves only this helper,
    // so the calling test would still run on.
    void WriteServiceOverride(const std::string& json) {
        ASSERT_TRUE(platform::Files::WriteAllText(platform::ServiceSettings::overrideFile(), json));
        platform::ServiceSettings::Reload();
    }
};

TEST_F(BuildSettingTest, PlatformPropertiesTakeTheAndroidFieldOnAndroidOnly) {
    WriteSettings(R"("_rewardedVideo_aos": "rv-a", "_rewardedVideo_ios": "rv-i", "_mrec_aos": "m-a",
                     "_mrec_ios": "m-i", "_bidfloor_reward_aos": ["b1", "b2"], "_bidfloor_reward_ios": ["b3"],
                     "_appopen_ads_aos": "ao-a", "_appopen_ads_ios": "ao-i")");
    EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "rv-a");
    EXPECT_EQ(BuildSetting::MREC_AD_ID(), "m-a");
    EXPECT_EQ(BuildSetting::BIDFLOOR_REWARD_AD_IDS(), (std::vector<std::string>{"b1", "b2"}));
    Application::set_platform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "rv-i");
    EXPECT_EQ(BuildSetting::APPOPEN_AD_ID(), "ao-i");
    EXPECT_EQ(BuildSetting::BIDFLOOR_REWARD_AD_IDS(), (std::vector<std::string>{"b3"}));
    // Linux answers with the iOS value, so the rule is Android or everything else, not one field
    // per platform.
    Application::set_platform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(BuildSetting::MREC_AD_ID(), "m-i");
}

TEST_F(BuildSettingTest, ChatChannelFallsBackToTheDefaultOfTheKindOfBuild) {
    WriteServiceOverride(
        R"({"secrets": {"chatDefaultChannelDeployAll": "C-ALL", "chatDefaultChannel": "C-TEST"}})");
    // Each pass runs in a child process, so the asset loaded for one value of _isDeployAll does
    // not carry over to the next. The child reports through its exit code, 0 for a match.
    for (const auto& [deployAll, channel] : {std::pair{"true", "C-ALL"}, std::pair{"false", "C-TEST"}}) {
        EXPECT_EQ(RunInChild([&] {
                      WriteSettings(std::string(R"("_isDeployAll": )") + deployAll);
                      return BuildSetting::SLACK() == channel ? 0 : 1;
                  }),
                  0)
            << deployAll;
    }
    // An explicit chatChannel wins over the defaults.
    WriteServiceOverride(R"({"secrets": {"chatChannel": "C-OWN", "chatDefaultChannelDeployAll": "C-ALL"}})");
    EXPECT_EQ(BuildSetting::SLACK(), "C-OWN");
}

TEST_F(BuildSettingTest, KeysAndHostsComeFromTheServiceSettings) {
    WriteServiceOverride(R"({"endpoints": {"realtimeDatabase": "https://db.example.invalid"},
                             "secrets": {"attributionAppToken": "tok", "chatExDeveloperIds": ["U1", "U2"]}})");
    WriteSettings(R"("_code": "build_7")");
    EXPECT_EQ(BuildSetting::ADJUST_KEY(), "tok");
    EXPECT_EQ(BuildSetting::EX_DEVELOPER_IDS(), (std::vector<std::string>{"U1", "U2"}));
    EXPECT_EQ(BuildSetting::FIREBASE_URL(), "https://db.example.invalid/statics");
    EXPECT_EQ(BuildSetting::CODE(), "build_7");
}

TEST_F(BuildSettingTest, ReleaseLoggingReadsOnlyALoadedAssetAndAMissingAssetAnswersDefaults) {
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_EQ(BuildSetting::BundleId(), "");
    WriteSettings(R"("_isOnDebugLogAtReleaseMode": true)");
    // Still false although the file now says true, since this accessor does not load the asset
    // itself. The IS_DEV call below loads it, and the same question then gives true, so the order
    // of these three lines matters.
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
}

// The shipped asset is a release build for everyone that expects the application's own id.
TEST_F(BuildSettingTest, ShippedAssetIsAReleaseBuildOfThisApplication) {
    platform::Paths::SetAssetsPath({});
    // Must come first: a missing asset also answers false for IS_DEV, so that check alone would
    // pass without any asset.
    ASSERT_NE(BuildSetting::singleton(), nullptr);
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_TRUE(BuildSetting::IS_DeployAll());
    EXPECT_EQ(BuildSetting::BundleId(), Application::identifier());
    EXPECT_FALSE(BuildSetting::INTERSTITIAL_AD_ID().empty());
}

}  // namespace
