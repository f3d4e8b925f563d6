#include "framework/analytics/AnalyticsSender.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Session/SessionTimeTracker.h"
#include "framework/app/App.h"
#include "framework/app/User.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/framework/analytics/JournalDetails.h"
#include "tests/framework/analytics/LogServerFixture.h"

namespace {

using Orrivane::Analytics::Session::SessionTimeTracker;
using Orrivane::Core::PaymentManager;
using Orrivane::Core::User;
using Orrivane::Core::AnalyticsV2::AnalyticsSender;
using Orrivane::Core::AnalyticsV2::EErrorFromType;
using Orrivane::Core::AnalyticsV2::ErrorInfo;
using Orrivane::Core::AnalyticsV2::Handlers::IAdsEventHandler;
using Orrivane::Core::AnalyticsV2::Handlers::IPaymentEventHandler;
using testing::ElementsAre;
using testing_support::JournalDetails;

constexpr const char* kBundleId = "com.orrivane.jubilora";

// Records the purchases it gets; one made to throw fails every purchase.
class PaymentRecorder : public IPaymentEventHandler {
public:
    PaymentRecorder(std::vector<std::string>& sent, bool throws) : sent_(sent), throws_(throws) {}
    void Send(const std::string& productName, const std::string&, int amount, const std::string&,
              const std::string&, const std::string&) override {
        if (throws_) {
            throw std::runtime_error("service down");
        }
        sent_.push_back(productName + ":" + std::to_string(amount));
    }
    void SendSubscription(const std::string&, float, const std::string&) override {}

private:
    std::vector<std::string>& sent_;
    bool throws_;
};

// Records the failures of interstitials it gets.
class AdFailureRecorder : public IAdsEventHandler {
public:
    explicit AdFailureRecorder(std::vector<ErrorInfo>& errors) : errors_(errors) {}
    void FailedToLoad(const std::string&, const ErrorInfo& errorInfo) override {
        errors_.push_back(errorInfo);
    }
    void FailedToStart(const std::string&, const ErrorInfo& errorInfo) override {
        errors_.push_back(errorInfo);
    }

private:
    std::vector<ErrorInfo>& errors_;
};

// A run of version 1.0.0 of the application, with its publisher profile and session; the build settings
// name the application's own id unless a test ships other ones.
class AnalyticsSenderTest : public testing_support::LogServerFixture {
protected:
    void SetUp() override {
        LogServerFixture::SetUp();
        ShipBundleId(kBundleId);
        User::Init(true);
        SessionTimeTracker::Initialize();
    }

    void ShipBundleId(const std::string& bundleId) {
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   nlohmann::json({{"type", "Orrivane.BuildTools.BuildSetting"},
                                   {"fields", {{"_dev", true}, {"_bundleId", bundleId}}}})
                       .dump());
        platform::Resources::UnloadAll();
    }
    void ShipFirstOpenToken(const std::string& token) {
        WriteAsset("Resources/Orrivane/AdjustEventSettings.json",
                   nlohmann::json(
                       {{"type", "Orrivane.Core.AnalyticsCommon.AdjustEventSettings"},
                        {"fields",
                         {{"_firstOpenEventInfos", {{{"FirstOpenStyleEnum", 1}, {"EventToken", token}}}}}}})
                       .dump());
    }
    void ShipAutoFunnel(bool on) {
        WriteAsset("Resources/Orrivane/AnalyticsV2Settings.json",
                   nlohmann::json({{"type", "Orrivane.Core.AnalyticsV2.AnalyticsV2Settings"},
                                   {"fields", {{"_useStageAutoFunnel", on}}}})
                       .dump());
    }
    static std::vector<std::string> Dimensions() {
        std::vector<std::string> dimensions;
        for (const auto& details : JournalDetails("GameAnalytics", "SetCustomDimension01")) {
            dimensions.push_back(details["dimension"]);
        }
        return dimensions;
    }
    // The handler counts of the twelve delegators, in the hub's order.
    static std::vector<std::size_t> HandlerCounts() {
        return {AnalyticsSender::StageEvent().HandlerCount(),
                AnalyticsSender::AdsAppOpen().HandlerCount(),
                AnalyticsSender::AdsInterstitialEvent().HandlerCount(),
                AnalyticsSender::AdsRewardedVideoEvent().HandlerCount(),
                AnalyticsSender::AdsBannerEvent().HandlerCount(),
                AnalyticsSender::NativeAdEvent().HandlerCount(),
                AnalyticsSender::ResourceEvent().HandlerCount(),
                AnalyticsSender::FunnelEvent().HandlerCount(),
                AnalyticsSender::CustomEvent().HandlerCount(),
                AnalyticsSender::PaymentEvent().HandlerCount(),
                AnalyticsSender::DesignEvent().HandlerCount(),
                AnalyticsSender::MobileNotificationEvent().HandlerCount()};
    }
};

// The first getter starts the hub: every delegator holds its services' handlers, game analytics starts
// with the version as its build and the first-open token is tracked; the next getter changes nothing.
TEST_F(AnalyticsSenderTest, TheFirstGetterStartsTheHubOnce) {
    ShipFirstOpenToken("fo0app");
    EXPECT_FALSE(AnalyticsSender::IsInited);
    EXPECT_THAT(HandlerCounts(), ElementsAre(5, 2, 4, 4, 4, 2, 3, 2, 2, 4, 2, 1));
    EXPECT_TRUE(AnalyticsSender::IsInited);
    const std::size_t journalled = platform::Journal::Entries().size();
    AnalyticsSender::StageEvent();
    AnalyticsSender::Init();
    EXPECT_EQ(platform::Journal::Entries().size(), journalled);
    ASSERT_EQ(JournalDetails("Attribution", "TrackEvent").size(), 1u);
    EXPECT_EQ(JournalDetails("Attribution", "TrackEvent")[0]["token"], "fo0app");
    EXPECT_EQ(JournalDetails("GameAnalytics", "ConfigureBuild").at(0)["build"], "1.0.0");
    EXPECT_EQ(JournalDetails("GameAnalytics", "Initialize").size(), 1u);
}

// The first-open token goes out on the first start of an installation only; forgetting its mark sends it
// again.
TEST_F(AnalyticsSenderTest, TheFirstOpenTokenGoesOutOncePerInstallation) {
    ShipFirstOpenToken("fo0app");
    AnalyticsSender::Init();
    Restart();
    AnalyticsSender::Init();
    EXPECT_EQ(JournalDetails("Attribution", "TrackEvent").size(), 1u);
    platform::PlayerPrefs::DeleteKey("fo0app");
    Restart();
    AnalyticsSender::Init();
    EXPECT_EQ(JournalDetails("Attribution", "TrackEvent").size(), 2u);
}

TEST_F(AnalyticsSenderTest, AnEmptyFirstOpenTokenSendsNothingAndMarksNothing) {
    ShipFirstOpenToken("");
    AnalyticsSender::Init();
    EXPECT_TRUE(JournalDetails("Attribution", "TrackEvent").empty());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(""));
}

// Another application than the build's own gets no handler, yet game analytics and the version dimension
// still start.
TEST_F(AnalyticsSenderTest, AnotherApplicationReachesNoHandler) {
    ShipBundleId("com.orrivane.other");
    AnalyticsSender::CustomEvent().Send("appstart", {}, {{"stagemaxlv", 1}}, {}, false, false);
    AnalyticsSender::StageEvent().StartStage(1);
    EXPECT_THAT(HandlerCounts(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(JournalDetails("AppAnalytics", "LogEvent").empty());
    EXPECT_TRUE(JournalDetails("LiveOps", "CustomEvent").empty());
    EXPECT_EQ(JournalDetails("GameAnalytics", "Initialize").size(), 1u);
    EXPECT_THAT(Dimensions(), ElementsAre("NEW"));
}

// An installation of 1.2.0 is "NEW" on each of its starts, and "OLD" for good once it is updated to 1.3.0.
TEST_F(AnalyticsSenderTest, TheVersionDimensionTellsTheFirstVersionFromAnUpdate) {
    for (const char* version : {"1.2.0", "1.2.0", "1.3.0"}) {
        platform::Application::SetIdentity(version, kBundleId, "Jubilora");
        AnalyticsSender::Init();
        Restart();
    }
    EXPECT_THAT(Dimensions(), ElementsAre("NEW", "NEW", "OLD"));
    EXPECT_EQ(platform::PlayerPrefs::GetString("C_V"), "1.2.0");
}

TEST_F(AnalyticsSenderTest, WithoutTheAutoFunnelTheStageDelegatorHoldsFourHandlers) {
    ShipAutoFunnel(false);
    EXPECT_EQ(AnalyticsSender::StageEvent().HandlerCount(), 4u);
}

// A purchase of 6.99 whose first handler throws: the next handler still gets it, the profile counts it
// and the publisher's purchase record goes out.
TEST_F(AnalyticsSenderTest, APurchaseReportKeepsTheProfileAndTheRecordWhateverAHandlerDid) {
    ShipBundleId("com.orrivane.other");
    std::vector<std::string> sent;
    auto& payments = AnalyticsSender::PaymentEvent();
    payments.AddHandler(std::make_unique<PaymentRecorder>(sent, true));
    payments.AddHandler(std::make_unique<PaymentRecorder>(sent, false));
    const float revenue = User::TotalIapRev();
    platform::testing::LogRecorder log;
    payments.ReportPurchase(PaymentManager::EProductCategory::Consumable, "tok123", "USD", 699, "Consumable",
                            "jubilora.pack", "none");
    EXPECT_THAT(sent, ElementsAre("tok123:699"));
    EXPECT_TRUE(Logged(log, "[Orrivane.AnalyticsV2.EventDelegator<IPaymentEventHandler>.Send]"));
    EXPECT_EQ(User::PurchaseCount(), 1);
    EXPECT_FLOAT_EQ(User::TotalIapRev(), revenue + 6.99f);
    User::Init(true);
    EXPECT_EQ(User::PurchaseCount(), 1);
    WaitForPosts(1);
    const nlohmann::ordered_json post = Posts().front();
    EXPECT_EQ(post["t_id"], "_iap");
    EXPECT_EQ(post["data"][0]["category"], "inapp");
    EXPECT_EQ(post["data"][0]["pid"], "jubilora.pack");
    EXPECT_FLOAT_EQ(post["data"][0]["price"].get<float>(), 6.99f);
}

TEST_F(AnalyticsSenderTest, ASubscriptionIsRecordedAsOne) {
    ShipBundleId("com.orrivane.other");
    AnalyticsSender::PaymentEvent().ReportPurchase(PaymentManager::EProductCategory::Subscription, "tok123",
                                                   "USD", 999, "Subscription", "jubilora.vip", "none");
    WaitForPosts(1);
    EXPECT_EQ(Posts().front()["data"][0]["category"], "subscription");
}

// The failure forms with a source and a code build the error record; the start failure has no text.
TEST_F(AnalyticsSenderTest, TheShortFailureFormsBuildTheErrorRecord) {
    ShipBundleId("com.orrivane.other");
    std::vector<ErrorInfo> errors;
    auto& interstitials = AnalyticsSender::AdsInterstitialEvent();
    interstitials.AddHandler(std::make_unique<AdFailureRecorder>(errors));
    interstitials.FailedToLoad("ad_idle", EErrorFromType::MaxSdk, 204, "no fill");
    interstitials.FailedToStart("ad_idle", EErrorFromType::Admob, 3);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ErrorFromType, EErrorFromType::MaxSdk);
    EXPECT_EQ(errors[0].ErrorCode, 204);
    EXPECT_EQ(errors[0].ErrorStr, "no fill");
    EXPECT_EQ(errors[1].ErrorFromType, EErrorFromType::Admob);
    EXPECT_EQ(errors[1].ErrorCode, 3);
    EXPECT_FALSE(errors[1].ErrorStr.has_value());
}

// In the build's own application a stage start reaches every service: the app-analytics service once its
// back end is ready.
TEST_F(AnalyticsSenderTest, AStageStartReachesEveryService) {
    Orrivane::Core::App::IsInitedFirebase = true;
    AnalyticsSender::StageEvent().StartStage(1);
    Orrivane::Core::App::IsInitedFirebase = false;
    ASSERT_EQ(JournalDetails("AppAnalytics", "LogEvent").size(), 1u);
    EXPECT_EQ(JournalDetails("AppAnalytics", "LogEvent")[0]["name"], "level_start");
    EXPECT_EQ(JournalDetails("GameAnalytics", "NewProgressionEvent").size(), 1u);
    EXPECT_EQ(JournalDetails("LiveOps", "NewProgressionEvent").size(), 1u);
    ASSERT_EQ(JournalDetails("GameAnalytics", "NewDesignEvent").size(), 1u);
    EXPECT_EQ(JournalDetails("GameAnalytics", "NewDesignEvent")[0]["eventId"], "Tutorial:FirstOpen:Start");
}

}  // namespace
