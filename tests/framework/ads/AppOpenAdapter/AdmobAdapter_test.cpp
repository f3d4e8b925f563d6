#include "framework/ads/AppOpenAdapter/AdmobAdapter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/storage/Journal.h"
#include "platform/services/appopen/AppOpenAds.h"
#include "tests/support/ServicesFixture.h"

namespace {

using Orrivane::Ads::AppOpenAdapter::AdmobAdapter;
using platform::AppOpenEvent;
using platform::AppOpenEventType;
using platform::testing::LogRecorder;

// The second ads SDK under the test's hand: it keeps the callbacks so the test answers them.
class ScriptedAppOpenAds : public platform::AppOpenAds {
public:
    int loads = 0;
    int shows = 0;
    std::function<void(const std::optional<std::string>&)> loaded;
    std::function<void(const AppOpenEvent&)> onEvent;

    void Initialize(std::function<void()> done) override { done(); }
    void InitializeNativeAds(std::function<void()> done) override { done(); }
    void LoadAd(const std::string& /*adUnitId*/,
                std::function<void(const std::optional<std::string>& error)> done) override {
        ++loads;
        loaded = std::move(done);
    }
    void Show(const std::string& /*adUnitId*/, std::function<void(const AppOpenEvent&)> events) override {
        ++shows;
        onEvent = std::move(events);
    }
    // The app-open adapter loads no native ads: one would fail the test.
    void LoadNativeAd(const std::string& adUnitId,
                      std::function<void(const std::optional<std::string>& error)> /*done*/) override {
        ADD_FAILURE() << "unexpected native ad load for " << adUnitId;
    }
};

class AdmobAdapterTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto sdk = std::make_unique<ScriptedAppOpenAds>();
        sdk_ = sdk.get();
        platform::Services::Install<platform::AppOpenAds>(std::move(sdk));
    }
    // Loads an ad and lets the SDK answer that it is held.
    void LoadHeldAd() {
        adapter.LoadAd();
        sdk_->loaded(std::nullopt);
    }
    static bool HasLine(const LogRecorder& log, const std::string& text) {
        for (const auto& message : log.messages()) {
            if (message.text == text) {
                return true;
            }
        }
        return false;
    }

    AdmobAdapter adapter;
    ScriptedAppOpenAds* sdk_ = nullptr;
};

// Show with no ad loaded logs why and asks the SDK for nothing.
TEST_F(AdmobAdapterTest, ShowWithoutAdStopsAndChangesNothing) {
    LogRecorder log;
    adapter.ShowAdIfAvailable();
    EXPECT_TRUE(
        HasLine(log, "[Orrivane.AppOpenAdapter.AdmobAdapter.ShowAdIfAvailable] STOP | is not ad available"));
    EXPECT_EQ(sdk_->shows, 0);
    EXPECT_FALSE(adapter.IsShowingAd());
}

// A failed load is logged with its reason and leaves nothing held, not even an ad held before.
TEST_F(AdmobAdapterTest, FailedLoadLeavesNothingHeld) {
    LoadHeldAd();
    LogRecorder log;
    adapter.LoadAd();
    sdk_->loaded(std::string("No fill."));
    EXPECT_FALSE(adapter.IsAdAvailable());
    EXPECT_TRUE(HasLine(
        log, "[Orrivane.AppOpenAdapter.AdmobAdapter.LoadAd] CALLBACK | AppOpenAd.Load. result: False"));
    EXPECT_TRUE(HasLine(
        log, "[Orrivane.AppOpenAdapter.AdmobAdapter.LoadAd] STOP | Failed to load ad. reason: No fill."));
}

// While an ad is on screen a second show is refused; its close drops it and asks for the next one.
TEST_F(AdmobAdapterTest, CloseEndsTheShowAndLoadsTheNextAd) {
    LoadHeldAd();
    adapter.ShowAdIfAvailable();
    sdk_->onEvent({.type = AppOpenEventType::Opened});
    EXPECT_TRUE(adapter.IsShowingAd());
    adapter.ShowAdIfAvailable();
    EXPECT_EQ(sdk_->shows, 1);

    sdk_->onEvent({.type = AppOpenEventType::Closed});
    EXPECT_FALSE(adapter.IsShowingAd());
    EXPECT_FALSE(adapter.IsAdAvailable());
    EXPECT_EQ(sdk_->loads, 2);
}

// A display failure, even one after the ad opened, ends the ad: nothing is on screen any more, so the
// first stage load's wait for the ad ends, and the next ad is asked for.
TEST_F(AdmobAdapterTest, DisplayFailureEndsTheAdAndLoadsTheNext) {
    LoadHeldAd();
    adapter.ShowAdIfAvailable();
    sdk_->onEvent({.type = AppOpenEventType::Opened});
    LogRecorder log;
    sdk_->onEvent({.type = AppOpenEventType::FailedToPresent});
    EXPECT_FALSE(adapter.IsShowingAd());
    EXPECT_FALSE(adapter.IsAdAvailable());
    EXPECT_EQ(sdk_->loads, 2);
    EXPECT_TRUE(HasLine(
        log, "[Orrivane.AppOpenAdapter.AdmobAdapter.OnAdFullScreenContentFailed] BEGIN | reason: unknown"));
}

// A paid event with a value sends the revenue in units of its currency to the attribution service; one
// without a value is an error and sends nothing.
TEST_F(AdmobAdapterTest, PaidValueGoesToAttributionInWholeUnits) {
    LoadHeldAd();
    adapter.ShowAdIfAvailable();
    sdk_->onEvent(
        {.type = AppOpenEventType::Paid, .hasValue = true, .valueMicros = 2500000, .currencyCode = "EUR"});
    LogRecorder log;
    sdk_->onEvent({.type = AppOpenEventType::Paid});

    const auto entries = platform::Journal::EntriesFor("Attribution");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["details"]["revenue"], 2.5);
    EXPECT_EQ(entries[0]["details"]["currency"], "EUR");
    EXPECT_EQ(entries[0]["details"]["network"], "ADMOB");
    EXPECT_EQ(entries[0]["details"]["placement"], "APP_OPEN");
    EXPECT_EQ(entries[0]["details"]["source"], "admob_sdk");
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_TRUE(HasLine(log, "[Orrivane.AppOpenAdapter.AdmobAdapter.OnAdPaid] value is null"));
}

// An answer that arrives after the adapter is gone is dropped.
TEST_F(AdmobAdapterTest, AnswersAfterTheAdapterIsGoneAreDropped) {
    auto gone = std::make_unique<AdmobAdapter>();
    gone->LoadAd();
    gone.reset();
    LogRecorder log;
    sdk_->loaded(std::nullopt);
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
