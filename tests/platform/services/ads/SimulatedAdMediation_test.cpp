#include "platform/services/ads/SimulatedAdMediation.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "tests/support/ServicesFixture.h"

namespace {

using nlohmann::json;
using platform::AdEvent;
using platform::AdEventType;
using platform::AdFormat;
using platform::AdMediation;
using platform::Services;
using platform::Time;

// One callback as the application saw it, with the frame and time it arrived at.
struct Seen {
    AdEvent event;
    int frame;
    float time;
};

class SimulatedAdMediationTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ShipSettings({{"AdMediation",
                       {{"interstitial",
                         {{"loadDelay", 1.0}, {"fillRate", 1.0}, {"showDuration", 2.0}, {"revenue", 0.01}}},
                        {"rewarded",
                         {{"loadDelay", 1.0}, {"fillRate", 1.0}, {"showDuration", 3.0}, {"rewardAmount", 5}}},
                        {"currency", "USD"}}}});
        Ads().SetEventHandler([this](const AdEvent& event) {
            seen.push_back({event, Time::frameCount(), Time::unscaledTime()});
        });
    }
    static AdMediation& Ads() { return Services::Get<AdMediation>(); }
    std::vector<AdEventType> Types() const {
        std::vector<AdEventType> types;
        for (const auto& one : seen) {
            types.push_back(one.event.type);
        }
        return types;
    }
    bool Saw(AdEventType type) const {
        const auto types = Types();
        return std::find(types.begin(), types.end(), type) != types.end();
    }
    // Loads the unit and runs until the SDK answered.
    void LoadAndWait(AdFormat format, const std::string& unit) {
        Ads().LoadAd(format, unit);
        EXPECT_TRUE(seen.empty()) << "a load answers on a later frame";
        RunUntil([&] { return !seen.empty(); });
    }

    std::vector<Seen> seen;
};

// An interstitial loads after its delay, is ready, shows on later frames with its revenue and hides after
// its duration; then it is spent.
TEST_F(SimulatedAdMediationTest, InterstitialGoesThroughLoadReadyShowAndHide) {
    LoadAndWait(AdFormat::Interstitial, "is-unit");
    ASSERT_EQ(seen[0].event.type, AdEventType::Loaded);
    EXPECT_GE(seen[0].time, 1.0f);
    ASSERT_TRUE(Ads().IsAdReady(AdFormat::Interstitial, "is-unit"));

    const int shownAt = Time::frameCount();
    Ads().ShowAd(AdFormat::Interstitial, "is-unit", "stage_clear");
    EXPECT_EQ(seen.size(), 1u);
    RunUntil([&] { return Saw(AdEventType::Hidden); });

    EXPECT_EQ(Types(), (std::vector{AdEventType::Loaded, AdEventType::Displayed, AdEventType::RevenuePaid,
                                    AdEventType::Hidden}));
    EXPECT_GT(seen[1].frame, shownAt);
    EXPECT_GE(seen[3].time - seen[1].time, 2.0f - 1e-3f);
    EXPECT_EQ(seen[2].event.info.placement, "stage_clear");
    EXPECT_DOUBLE_EQ(seen[2].event.info.revenue, 0.01);
    EXPECT_EQ(seen[2].event.info.currency, "USD");
    EXPECT_FALSE(Ads().IsAdReady(AdFormat::Interstitial, "is-unit"));
}

// A rewarded video earns its reward at the end of the show, before it hides.
TEST_F(SimulatedAdMediationTest, RewardedVideoRewardsBeforeItHides) {
    LoadAndWait(AdFormat::Rewarded, "rv-unit");
    ASSERT_TRUE(Ads().IsAdReady(AdFormat::Rewarded, "rv-unit"));
    Ads().ShowAd(AdFormat::Rewarded, "rv-unit", "double_money");
    RunUntil([&] { return Saw(AdEventType::Hidden); });

    EXPECT_EQ(Types(), (std::vector{AdEventType::Loaded, AdEventType::Displayed, AdEventType::RevenuePaid,
                                    AdEventType::ReceivedReward, AdEventType::Hidden}));
    EXPECT_EQ(seen[3].event.rewardAmount, 5);
    EXPECT_GE(seen[3].time - seen[1].time, 3.0f - 1e-3f);
    EXPECT_GT(seen[1].frame, seen[0].frame);
}

// With no fill the load fails with the no-fill code and nothing becomes ready.
TEST_F(SimulatedAdMediationTest, NoFillFailsTheLoad) {
    ShipSettings({{"AdMediation", {{"interstitial", {{"fillRate", 0.0}}}}}});
    Ads().SetEventHandler([this](const AdEvent& event) {
        seen.push_back({event, Time::frameCount(), 0.0f});
    });
    LoadAndWait(AdFormat::Interstitial, "is-unit");

    ASSERT_EQ(Types(), std::vector{AdEventType::LoadFailed});
    EXPECT_EQ(seen[0].event.error.code, 204);
    EXPECT_FALSE(Ads().IsAdReady(AdFormat::Interstitial, "is-unit"));
}

// Showing before an ad is ready (never loaded, or still loading) fails the display and shows nothing.
TEST_F(SimulatedAdMediationTest, ShowBeforeReadyFailsTheDisplay) {
    Ads().ShowAd(AdFormat::Interstitial, "is-unit", "p");
    Ads().LoadAd(AdFormat::Rewarded, "rv-unit");
    Ads().ShowAd(AdFormat::Rewarded, "rv-unit", "p");
    RunUntil([&] { return seen.size() >= 3; });

    EXPECT_EQ(Types(),
              (std::vector{AdEventType::DisplayFailed, AdEventType::DisplayFailed, AdEventType::Loaded}));
    EXPECT_EQ(seen[0].event.error.code, -24);
    EXPECT_EQ(seen[1].event.format, AdFormat::Rewarded);
    EXPECT_TRUE(Ads().IsAdReady(AdFormat::Rewarded, "rv-unit")) << "the failed show did not spend the load";
}

// A view removed while it loads reports nothing more for that view; created again, it loads afresh.
TEST_F(SimulatedAdMediationTest, RemovedViewDropsWhatWasUnderWay) {
    ShipSettings({{"AdMediation", {{"banner", {{"loadDelay", 1.0}, {"fillRate", 1.0}}}}}});
    Ads().SetEventHandler([this](const AdEvent& event) {
        seen.push_back({event, Time::frameCount(), Time::unscaledTime()});
    });
    Ads().CreateAdView(AdFormat::Banner, "bn-unit", platform::AdViewPosition::BottomCenter);
    Ads().DestroyAdView(AdFormat::Banner, "bn-unit");
    engine().RunFrames(90);
    EXPECT_TRUE(seen.empty()) << "the removed view's load reported";

    Ads().CreateAdView(AdFormat::Banner, "bn-unit", platform::AdViewPosition::BottomCenter);
    RunUntil([&] { return Saw(AdEventType::Loaded); });
    EXPECT_EQ(Types(), std::vector{AdEventType::Loaded});
}

// Every call and every callback is one journal line, in memory and in the file.
TEST_F(SimulatedAdMediationTest, JournalHoldsOneLinePerCallAndCallback) {
    LoadAndWait(AdFormat::Interstitial, "is-unit");
    Ads().ShowAd(AdFormat::Interstitial, "is-unit", "p");
    RunUntil([&] { return Saw(AdEventType::Hidden); });

    EXPECT_EQ(JournalCalls("AdMediation"),
              (std::vector<std::string>{"LoadAd", "OnAdLoaded", "ShowAd", "OnAdDisplayed", "OnAdRevenuePaid",
                                        "OnAdHidden"}));
    EXPECT_EQ(JournalFileLines("AdMediation"), 6);
}

// The SDK key is a secret of the build: the journal tells only that one was given.
TEST_F(SimulatedAdMediationTest, InitializeJournalsNoKey) {
    bool ready = false;
    Ads().Initialize("secret-key-value", [&] { ready = true; });
    EXPECT_FALSE(ready);
    RunUntil([&] { return ready; });

    const auto text = platform::Files::ReadAllText(platform::Journal::filePath()).value_or("");
    EXPECT_EQ(text.find("secret-key-value"), std::string::npos);
    EXPECT_NE(text.find("\"hasSdkKey\":true"), std::string::npos);
}

}  // namespace
