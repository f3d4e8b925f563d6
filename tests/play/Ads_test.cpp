#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ads/AdManager.h"
#include "framework/ads/AdTestUI.h"
#include "framework/ads/AdsHelper.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/Paths.h"
#include "platform/services/ServiceSettings.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"

namespace {

using Orrivane::Ads::AdManager;
using Orrivane::LaunchOps::Ads::AdsHelper;
using Orrivane::LaunchOps::Ads::EBannerPosition;
using Orrivane::LaunchOps::Ads::EInterstitialPlacement;
using Orrivane::LaunchOps::Ads::ERewardedPlacement;
using platform::Time;

// Until the shell's start-up runs its static-table and ad-manager steps, the play brings up what they
// would: the shipped remote configuration and the ad manager over the simulated SDKs.
void StartAdsAsTheStartUpDoes() {
    using Orrivane::Statics::DataBase;
    using Orrivane::Statics::RemoteConfig;
    if (!DataBase::ContainsKey<RemoteConfig>(RemoteConfig::IS_ON)) {
        const auto shipped = platform::Files::ReadAllText(platform::Paths::assetsPath() /
                                                          "Resources/text/statics/RemoteConfig_1.json");
        DataBase::Parse<RemoteConfig>(shipped.value_or("[]"));
    }
    AdManager::Init(nullptr);
}

// The journalled calls `call` of the mediation SDK for ads of `format`.
int SdkCalls(const std::string& call, const std::string& format) {
    int count = 0;
    for (const auto& entry : platform::Journal::EntriesFor("AdMediation")) {
        count += entry["call"] == call && entry["details"].value("format", "") == format ? 1 : 0;
    }
    return count;
}

// The time of the last journalled call `call` of the mediation SDK for `format`; -1 when none.
double LastSdkCall(const std::string& call, const std::string& format) {
    double at = -1.0;
    for (const auto& entry : platform::Journal::EntriesFor("AdMediation")) {
        if (entry["call"] == call && entry["details"].value("format", "") == format) {
            at = entry["time"].get<double>();
        }
    }
    return at;
}

// How many app-analytics reports of `action` went out for `placement`.
int Reports(const std::string& action, const std::string& placement) {
    int count = 0;
    for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
        const auto& details = entry["details"];
        if (entry["call"] == "LogEvent" && details.contains("parameters") &&
            details["parameters"].size() >= 2 && details["parameters"][0].value("action", "") == action &&
            details["parameters"][1].value("placement", "") == placement) {
            ++count;
        }
    }
    return count;
}

class AdsPlay : public testing_support::GameTest {
protected:
    // Lays `settings` over the shipped service settings of the next run.
    void OverrideServices(const nlohmann::json& settings) {
        ASSERT_TRUE(
            platform::Files::WriteAllText(platform::ServiceSettings::overrideFile(), settings.dump()));
    }
};

// On Stage1 with the simulated SDKs: a loaded rewarded video rewards 0.5 s after it closes with one
// completion report; the installation's first interstitial passes the rules and one 10 s later is held by
// the cooldown; the bottom banner goes up once.
TEST_F(AdsPlay, RewardedInterstitialAndBannerOnStage1) {
    const int code = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine& engine) {
            StartAdsAsTheStartUpDoes();
            return engine.RunUntil(60 * 30, &AdManager::IsRewardedAdReady) ? 0 : 2;
        },
        [](platform::Engine& engine) {
            std::vector<bool> answers;
            double answeredAt = 0.0;
            AdsHelper::RewardedVideo::Show(ERewardedPlacement::RVItem, [&](bool rewarded) {
                answers.push_back(rewarded);
                answeredAt = Time::unscaledTimeAsDouble();
            });
            if (!engine.RunUntil(60 * 30, [&] { return !answers.empty(); }) ||
                answers != std::vector<bool>{true}) {
                return 3;
            }
            const double sinceClose = answeredAt - LastSdkCall("OnAdHidden", "rewarded");
            return sinceClose >= 0.5 && sinceClose < 0.55 && Reports("complete", "RVItem") == 1 ? 0 : 4;
        },
        [](platform::Engine& engine) {
            int firstDone = 0;
            AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { ++firstDone; });
            if (!engine.RunUntil(60 * 30, [&] { return firstDone > 0; }) ||
                SdkCalls("ShowAd", "interstitial") != 1) {
                return 5;
            }
            engine.RunFor(10.0);
            int secondDone = 0;
            AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { ++secondDone; });
            engine.RunFrames(2);
            return firstDone == 1 && secondDone == 1 && SdkCalls("ShowAd", "interstitial") == 1 ? 0 : 6;
        },
        [](platform::Engine& engine) {
            AdsHelper::Banner::Load(EBannerPosition::Bottom);
            AdsHelper::Banner::Show();
            engine.RunFor(3.0);
            return AdsHelper::Banner::IsVisibled() && SdkCalls("CreateAdView", "banner") == 1 &&
                           SdkCalls("ShowAdView", "banner") >= 1
                       ? 0
                       : 7;
        },
    });
    EXPECT_EQ(code, 0) << FailedWait(
        code, {"Stage1 to be playable", "a rewarded video to load", "the rewarded answer true",
               "the answer 0.5 s after the close with one "
               "completion report",
               "the first interstitial shown and answered", "the second interstitial refused at once",
               "one banner up"});
    EXPECT_GE(LinePosition("[Orrivane.AdManager.IsIntervalOver] During cooldown."), 0);
}

// With nothing ever filled, every request still gets exactly one answer, and it is no reward.
TEST_F(AdsPlay, WithoutFillEveryRequestIsAnsweredOnce) {
    OverrideServices({{"AdMediation",
                       {{"interstitial", {{"fillRate", 0.0}}},
                        {"rewarded", {{"fillRate", 0.0}}},
                        {"banner", {{"fillRate", 0.0}}}}}});
    const int code = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine& engine) {
            StartAdsAsTheStartUpDoes();
            std::vector<bool> rewarded;
            int interstitialDone = 0;
            AdsHelper::RewardedVideo::Show(ERewardedPlacement::Mainplace_Buff,
                                           [&](bool granted) { rewarded.push_back(granted); });
            engine.RunFor(7.0);
            AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { ++interstitialDone; });
            engine.RunFor(40.0);
            return rewarded == std::vector<bool>{false} && interstitialDone == 1 ? 0 : 2;
        },
    });
    EXPECT_EQ(code, 0) << FailedWait(code, {"Stage1 to be playable", "one answer to each request"});
}

// In a development build three fingers on the loading screen open the ad test panel.
TEST_F(AdsPlay, ThreeFingersOpenTheTestPanelWhileLoading) {
    const int code = RunGame([](platform::Engine& engine) {
        Orrivane::BuildTools::BuildSetting::singleton()->_dev = true;
        engine.RunFrames(2);
        if (Orrivane::Ads::AdTestUI::Current() != nullptr) {
            return 1;
        }
        platform::Input::PointerDown({300, 900});
        platform::Input::FingerDown(1, {540, 900});
        engine.RunFrames(2);
        if (Orrivane::Ads::AdTestUI::Current() != nullptr) {
            return 2;
        }
        platform::Input::FingerDown(2, {780, 900});
        engine.RunFrames(2);
        return Orrivane::Ads::AdTestUI::Current() != nullptr ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << FailedWait(
        code, {"no panel at the start", "no panel with two fingers", "the panel with three fingers"});
}

}  // namespace
