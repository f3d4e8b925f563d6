#include "framework/ads/AppOpenAdManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/ads/AppOpenAdapter/AdmobAdapter.h"
#include "tests/support/ServicesFixture.h"

namespace {

using Orrivane::Ads::AppOpenAdManager;
using Orrivane::Ads::AppOpenAdapter::AdmobAdapter;

class AppOpenAdManagerTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ShipSettings({{"AppOpenAds", {{"loadDelay", 0.5}, {"showDuration", 1.0}}}});
        manager().SetAdapter(std::make_unique<AdmobAdapter>());
    }
    void TearDown() override {
        manager().SetAdapter(std::make_unique<AdmobAdapter>());
        ServicesFixture::TearDown();
    }
    static AppOpenAdManager& manager() { return AppOpenAdManager::Instance(); }
};

// The manager answers from the simulated service: an ad becomes available once its load answers, is on
// screen from its opening to its close, and after the close the next load is asked for.
TEST_F(AppOpenAdManagerTest, AnswersAvailabilityAndShowingFromTheService) {
    EXPECT_FALSE(manager().IsAdAvailable());
    manager().LoadAd();
    engine().Tick();
    EXPECT_FALSE(manager().IsAdAvailable());
    RunUntil([] { return manager().IsAdAvailable(); });

    manager().ShowAdIfAvailable();
    RunUntil([] { return manager().IsShowingAd(); });
    RunUntil([] { return !manager().IsShowingAd(); });
    EXPECT_FALSE(manager().IsAdAvailable());
    EXPECT_EQ(JournalCalls("AppOpenAds"),
              (std::vector<std::string>{"LoadAd", "OnAdLoaded", "Show", "OnAdFullScreenContentOpened",
                                        "OnAdImpressionRecorded", "OnAdPaid", "OnAdFullScreenContentClosed",
                                        "LoadAd"}));
    RunUntil([] { return manager().IsAdAvailable(); });
}

// Without an adapter the manager answers false and does nothing.
TEST_F(AppOpenAdManagerTest, WithoutAdapterAnswersFalseAndDoesNothing) {
    manager().SetAdapter(nullptr);
    manager().LoadAd();
    manager().ShowAdIfAvailable();
    engine().RunFrames(2);
    EXPECT_FALSE(manager().IsAdAvailable());
    EXPECT_FALSE(manager().IsShowingAd());
    EXPECT_TRUE(JournalCalls("AppOpenAds").empty());
}

}  // namespace
