#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/AppOpenAdManager.h"
#include "framework/ads/AppOpenAdapter/AdmobAdapter.h"
#include "framework/ads/AppOpenAdapter/EditorAdapter.h"
#include "framework/ads/AudioAdManager.h"
#include "tests/framework/ads/AdsFixture.h"

namespace {

using Orrivane::Ads::AppOpenAdManager;
using Orrivane::Ads::AudioAdManager;
using Orrivane::Ads::AppOpenAdapter::AdmobAdapter;
using Orrivane::Ads::AppOpenAdapter::EditorAdapter;
using platform::testing::LogRecorder;

// App-open ads over the simulated second ads SDK, with the analytics back end up.
class AppOpenReportsTest : public testing_support::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ShipSettings({{"AppOpenAds", {{"loadDelay", 0.1}, {"showDuration", 0.5}, {"fillRate", 1.0}}}});
        manager().SetAdapter(std::make_unique<AdmobAdapter>());
    }
    void TearDown() override {
        manager().SetAdapter(std::make_unique<AdmobAdapter>());
        AdsFixture::TearDown();
    }
    static AppOpenAdManager& manager() { return AppOpenAdManager::Instance(); }
    // The app-open reports the analytics back end received, as "action placement".
    static std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
            if (entry["call"] == "LogEvent" && entry["details"]["name"] == "ad_openad") {
                const auto& parameters = entry["details"]["parameters"];
                reports.push_back(parameters[0]["action"].get<std::string>() + " " +
                                  parameters[1]["placement"].get<std::string>());
            }
        }
        return reports;
    }
};

// A shown app-open ad reports its load request, its showing and its completion, each once.
TEST_F(AppOpenReportsTest, ShownAdReportsLoadShowAndComplete) {
    manager().LoadAd();
    RunUntil([] { return manager().IsAdAvailable(); });
    EXPECT_TRUE(Reports().empty());
    manager().ShowAdIfAvailable();
    RunUntil([] { return manager().IsShowingAd(); });
    RunUntil([] { return !manager().IsShowingAd(); });
    // The app-analytics handler writes an app-open ad's showing as its "complete" action.
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"load app_open", "complete app_open", "complete app_open"}));
}

// The editor's adapter is never available and only logs; the audio-ad manager has no adapter at all.
TEST_F(AppOpenReportsTest, EditorAdapterAndAudioAdsDoNothing) {
    LogRecorder log;
    manager().SetAdapter(std::make_unique<EditorAdapter>());
    manager().LoadAd();
    manager().ShowAdIfAvailable();
    EXPECT_FALSE(manager().IsAdAvailable());
    EXPECT_FALSE(manager().IsShowingAd());
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text, "[Orrivane.Ads.AppOpenAdapter.EditorAdapter.LoadAd]");
    EXPECT_EQ(log.messages()[1].text, "[Orrivane.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]");

    bool called = false;
    AudioAdManager::Instance().LoadAd();
    AudioAdManager::Instance().ShowAdIfAvailable([&](bool) { called = true; });
    engine().RunFrames(5);
    EXPECT_FALSE(AudioAdManager::Instance().IsAdAvailable());
    EXPECT_FALSE(AudioAdManager::Instance().IsShowingAd());
    EXPECT_FALSE(called);
}

}  // namespace
