#include "framework/ads/Adapter/ApplovinAdapter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/AmazonSetting.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/User.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/Journal.h"
#include "platform/services/Services.h"
#include "platform/services/ads/SimulatedAdMediation.h"
#include "tests/framework/ads/AdsFixture.h"

namespace {

using nlohmann::json;
using Orrivane::Ads::AdManager;
using Orrivane::Ads::Adapter::ApplovinAdapter;
using Orrivane::BuildTools::BuildSetting;
using Orrivane::Core::User;
using platform::AdEvent;
using platform::AdEventType;
using platform::AdFormat;
using platform::Time;
using Code = AdManager::Code;

// The simulated mediation SDK, with a door for the test to deliver callbacks of its own.
class RelayMediation : public platform::SimulatedAdMediation {
public:
    void SetEventHandler(std::function<void(const AdEvent&)> handler) override {
        handler_ = handler;
        SimulatedAdMediation::SetEventHandler(std::move(handler));
    }
    void Deliver(const AdEvent& event) const { handler_(event); }

private:
    std::function<void(const AdEvent&)> handler_;
};

// The live adapter over the simulated SDKs, with this platform's ad units set in the build settings.
class ApplovinAdapterTest : public testing_support::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Remote({{"IS_INTERVAL", "60"}, {"IS_ITV_A_ON", "0"}, {"IS_ITV_A", "20"}});
        BuildSetting* settings = BuildSetting::singleton();
        settings->_interstitial_aos = "is-unit";
        settings->_rewardedVideo_aos = "rv-unit";
        settings->_banner_aos = "bn-unit";
        settings->_mrec_aos = "";
    }
    // Ships the SDK's behaviour and makes the adapter over it; the SDK is up at once.
    void Start(const json& mediation, const json& bidder = json::object(),
               const json& secrets = json::object()) {
        ShipSettings({{"AdMediation", mediation}, {"HeaderBidder", bidder}, {"secrets", secrets}});
        auto relay = std::make_unique<RelayMediation>();
        relay_ = relay.get();
        platform::Services::Install<platform::AdMediation>(std::move(relay));
        adapter_ = std::make_unique<ApplovinAdapter>();
        adapter_->Init();
        engine().Tick();
    }
    // The unscaled times of the journalled calls `call` of the mediation SDK for `format`.
    static std::vector<double> Calls(const std::string& call, AdFormat format) {
        std::vector<double> times;
        for (const auto& entry : platform::Journal::EntriesFor("AdMediation")) {
            if (entry["call"] == call && entry["details"].value("format", json()) == json(format)) {
                times.push_back(entry["time"].get<double>());
            }
        }
        return times;
    }
    void RunSeconds(float seconds) { engine().RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void RunUntilReady(AdFormat format) {
        RunUntil([&] {
            return format == AdFormat::Interstitial ? adapter_->IsInterstitialReady()
                                                    : adapter_->IsRewardedVideoReady();
        });
    }

    RelayMediation* relay_ = nullptr;
    std::unique_ptr<ApplovinAdapter> adapter_;
};

const json kFullScreenFill = {
    {"interstitial", {{"loadDelay", 0.0}, {"fillRate", 1.0}, {"showDuration", 1.0}}},
    {"rewarded", {{"loadDelay", 0.0}, {"fillRate", 1.0}, {"showDuration", 1.0}}}};

// A ready interstitial is shown; the answer is true only when it closes, and the last ad time moves to the
// close.
TEST_F(ApplovinAdapterTest, ReadyInterstitialAnswersTrueAtItsClose) {
    Start(kFullScreenFill);
    RunUntilReady(AdFormat::Interstitial);
    std::vector<bool> answers;
    adapter_->ShowInterstitial([&](bool shown) { answers.push_back(shown); }, "ad_idle", true, 5.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(answers.empty());
    RunUntil([&] { return !answers.empty(); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_NEAR(User::LastAdTime, Time::realtimeSinceStartupAsDouble(), 0.05);
}

// Waiting for a load that comes at 2 s shows the ad for this request, and the time-out no longer answers.
TEST_F(ApplovinAdapterTest, WaitingRequestIsShownWhenTheLoadComes) {
    Start({{"interstitial", {{"loadDelay", 2.0}, {"fillRate", 1.0}, {"showDuration", 10.0}}}});
    std::vector<bool> answers;
    adapter_->ShowInterstitial([&](bool shown) { answers.push_back(shown); }, "ad_idle", true, 5.0f);
    RunSeconds(8.0f);
    EXPECT_TRUE(answers.empty()) << "the time-out answered a request whose ad is on screen";
    ASSERT_EQ(Calls("ShowAd", AdFormat::Interstitial).size(), 1u);
    EXPECT_NEAR(Calls("ShowAd", AdFormat::Interstitial)[0], 2.0, 0.1);
    RunUntil([&] { return !answers.empty(); });
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// Without a load within 5 s the request hears false at 5 s; a load after that shows nothing.
TEST_F(ApplovinAdapterTest, WaitRunsOutAndALateLoadShowsNothing) {
    Start({{"interstitial", {{"loadDelay", 7.0}, {"fillRate", 1.0}}}});
    std::vector<double> answeredAt;
    adapter_->ShowInterstitial([&](bool shown) { answeredAt.push_back(shown ? -1.0 : Time::time()); }, "p",
                               true, 5.0f);
    RunSeconds(10.0f);
    ASSERT_EQ(answeredAt.size(), 1u);
    EXPECT_NEAR(answeredAt[0], 5.0, 0.05);
    EXPECT_TRUE(adapter_->IsInterstitialReady());
    EXPECT_TRUE(Calls("ShowAd", AdFormat::Interstitial).empty());
}

// A second request 1 s after a waiting one hears false at once; the first still gets its own answer.
TEST_F(ApplovinAdapterTest, SecondRequestWhileOneWaitsIsRefused) {
    Start({{"interstitial", {{"loadDelay", 3.0}, {"fillRate", 1.0}, {"showDuration", 1.0}}}});
    std::vector<bool> first;
    std::vector<bool> second;
    adapter_->ShowInterstitial([&](bool shown) { first.push_back(shown); }, "a", true, 5.0f);
    RunSeconds(1.0f);
    adapter_->ShowInterstitial([&](bool shown) { second.push_back(shown); }, "b", true, 5.0f);
    EXPECT_EQ(second, std::vector<bool>{false});
    RunUntil([&] { return !first.empty(); });
    EXPECT_EQ(first, std::vector<bool>{true});
}

// Failed loads retry after 2, 4, 8 ... 64 s and then every 64 s; a success starts again from 2 s.
TEST_F(ApplovinAdapterTest, FailedLoadsRetryWithGrowingDelays) {
    Start({{"interstitial", {{"loadDelay", 0.0}, {"fillRate", 0.0}}}, {"rewarded", {{"fillRate", 1.0}}}});
    RunSeconds(200.0f);
    const std::vector<double> loads = Calls("LoadAd", AdFormat::Interstitial);
    ASSERT_GE(loads.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.1) << "retry " << i + 1;
    }

    EXPECT_GE(adapter_->_retryAttempt, 7);
    relay_->Deliver(
        {.type = AdEventType::Loaded, .format = AdFormat::Interstitial, .info = {.adUnitId = "is-unit"}});
    EXPECT_EQ(adapter_->_retryAttempt, 0);
}

// The rewarded answer comes 0.5 s after the close, as one table: REWARED when the reward came before the
// close or within the half second after it, SUCCESS without it.
TEST_F(ApplovinAdapterTest, RewardedAnswerFollowsTheReward) {
    struct Case {
        double rewardRate;
        // Seconds after the close at which the test delivers a reward; negative: none.
        float lateReward;
        Code code;
    };
    const Case cases[] = {
        {1.0, -1.0f, Code::REWARED}, {0.0, 0.3f, Code::REWARED}, {0.0, -1.0f, Code::SUCCESS}};
    for (const Case& c : cases) {
        Start(
            {{"rewarded",
              {{"loadDelay", 0.0}, {"fillRate", 1.0}, {"showDuration", 1.0}, {"rewardRate", c.rewardRate}}}});
        RunUntilReady(AdFormat::Rewarded);
        std::vector<Code> codes;
        std::vector<double> at;
        adapter_->ShowRewardedVideo(
            [&](Code code) {
                codes.push_back(code);
                at.push_back(Time::time());
            },
            "RVItem", true, 5.0f);
        const std::size_t hiddenBefore = Calls("OnAdHidden", AdFormat::Rewarded).size();
        RunUntil([&] { return Calls("OnAdHidden", AdFormat::Rewarded).size() > hiddenBefore; });
        const double closedAt = Time::time();
        if (c.lateReward >= 0.0f) {
            RunSeconds(c.lateReward);
            relay_->Deliver({.type = AdEventType::ReceivedReward, .format = AdFormat::Rewarded});
        }
        RunUntil([&] { return !codes.empty(); });
        EXPECT_EQ(codes, std::vector<Code>{c.code}) << c.rewardRate << " " << c.lateReward;
        EXPECT_NEAR(at[0] - closedAt, 0.5, 0.05);
    }
}

// The requests that end without a video: no unit FAIL at once, nothing ready without a wait LOAD_FAIL at
// once, a wait that runs out TIME_OUT after 5 s of frames, a failed display LOAD_FAIL with a new load.
TEST_F(ApplovinAdapterTest, RewardedRequestsThatEndWithoutAVideo) {
    Start({{"rewarded", {{"loadDelay", 100.0}, {"fillRate", 1.0}}}});
    std::vector<Code> codes;
    const auto heard = [&](Code code) { codes.push_back(code); };

    BuildSetting::singleton()->_rewardedVideo_aos = "";
    adapter_->ShowRewardedVideo(heard, "p", true, 5.0f);
    EXPECT_EQ(codes, std::vector<Code>{Code::FAIL});
    BuildSetting::singleton()->_rewardedVideo_aos = "rv-unit";

    adapter_->ShowRewardedVideo(heard, "p", false, 5.0f);
    EXPECT_EQ(codes.back(), Code::LOAD_FAIL);

    const float askedAt = Time::time();
    adapter_->ShowRewardedVideo(heard, "p", true, 5.0f);
    RunUntil([&] { return codes.size() == 3; });
    EXPECT_EQ(codes.back(), Code::TIME_OUT);
    EXPECT_NEAR(Time::time() - askedAt, 5.0f, 0.05f);

    const std::size_t loads = Calls("LoadAd", AdFormat::Rewarded).size();
    relay_->Deliver(
        {.type = AdEventType::DisplayFailed, .format = AdFormat::Rewarded, .error = {.code = -4205}});
    EXPECT_EQ(codes.size(), 3u) << "a display failure answered a request that had ended";
    adapter_->_rewardedVideoCallback = heard;
    relay_->Deliver(
        {.type = AdEventType::DisplayFailed, .format = AdFormat::Rewarded, .error = {.code = -4205}});
    EXPECT_EQ(codes.back(), Code::LOAD_FAIL);
    RunSeconds(5.5f);
    EXPECT_GT(Calls("LoadAd", AdFormat::Rewarded).size(), loads);
}

// A second request while the first waits replaces it: only one wait runs, and it answers the second.
TEST_F(ApplovinAdapterTest, OneRewardedWaitAtATime) {
    Start({{"rewarded", {{"loadDelay", 100.0}, {"fillRate", 1.0}}}});
    std::vector<Code> first;
    std::vector<Code> second;
    adapter_->ShowRewardedVideo([&](Code code) { first.push_back(code); }, "a", true, 5.0f);
    RunSeconds(2.0f);
    adapter_->ShowRewardedVideo([&](Code code) { second.push_back(code); }, "b", true, 5.0f);
    RunSeconds(8.0f);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<Code>{Code::TIME_OUT});
}

// Style A with a cooldown of 60 s and A of 20 s: a video started 45 s after the last ad leaves the next
// interstitial possible 20 s after its close; one started 10 s after pushes the last ad time back by the
// video's length.
TEST_F(ApplovinAdapterTest, StyleAMovesTheCooldown) {
    Remote({{"IS_INTERVAL", "60"}, {"IS_ITV_A_ON", "1"}, {"IS_ITV_A", "20"}});
    Start({{"rewarded", {{"loadDelay", 0.0}, {"fillRate", 1.0}, {"showDuration", 3.0}}}});
    for (const double sinceLastAd : {45.0, 10.0}) {
        RunUntilReady(AdFormat::Rewarded);
        const double lastAd = Time::realtimeSinceStartupAsDouble() - sinceLastAd;
        User::LastAdTime = lastAd;
        const double startedAt = Time::realtimeSinceStartupAsDouble();
        bool answered = false;
        adapter_->ShowRewardedVideo([&](Code) { answered = true; }, "p", true, 5.0f);
        RunUntil([&] { return answered; });
        const double closedAt = Time::realtimeSinceStartupAsDouble() - 0.5;
        if (sinceLastAd == 45.0) {
            EXPECT_NEAR(User::LastAdTime + 60.0 - closedAt, 20.0, 0.05);
        } else {
            EXPECT_NEAR(User::LastAdTime - lastAd, closedAt - startedAt, 0.05);
        }
    }
}

const json kBidding = {{"bidDelay", 1.0}, {"bidRate", 1.0}};
const json kBidderApp = {{"headerBidderAppId", "bidder-app"}};

class ApplovinBannerTest : public ApplovinAdapterTest {
protected:
    void SetUp() override {
        ApplovinAdapterTest::SetUp();
        WriteAsset("Resources/Orrivane/AmazonSetting.json",
                   R"({"type": "Orrivane.Ads.AmazonSetting",
                       "fields": {"_aosPlatformInfo": {"SlotIds": {"Banner": "bn-slot"}}}})");
        Start({{"banner", {{"loadDelay", 0.2}, {"fillRate", 1.0}}}}, kBidding, kBidderApp);
    }
    static std::size_t Bids() {
        std::size_t bids = 0;
        for (const auto& entry : platform::Journal::EntriesFor("HeaderBidder")) {
            bids += entry["call"] == "RequestBid" ? 1 : 0;
        }
        return bids;
    }
};

// A banner load that the SDK answers while a bid is still pending, then a hide and a show: the creation
// that the bid ends is not left under way, and the banner comes up again.
TEST_F(ApplovinBannerTest, BannerComesBackAfterALoadDuringABid) {
    adapter_->LoadBanner(AdManager::BannerPosiiton::BOTTOM, std::nullopt);
    adapter_->ShowBanner();
    relay_->Deliver(
        {.type = AdEventType::Loaded, .format = AdFormat::Banner, .info = {.adUnitId = "bn-unit"}});
    RunSeconds(1.5f);
    EXPECT_FALSE(adapter_->_bannerProcLoading);

    adapter_->HideBanner();
    const double shownAgainAt = Time::unscaledTime();
    adapter_->ShowBanner();
    RunSeconds(2.0f);
    ASSERT_EQ(Calls("CreateAdView", AdFormat::Banner).size(), 1u);
    EXPECT_GT(Calls("CreateAdView", AdFormat::Banner)[0], shownAgainAt);
    EXPECT_GT(Calls("ShowAdView", AdFormat::Banner).back(), shownAgainAt);
    EXPECT_TRUE(adapter_->_bannerLoaded);
}

// Hide then show creates the banner again with a new bid, after removing the old view; a show before the
// creation is reserved and served on a black background at the bottom centre.
TEST_F(ApplovinBannerTest, HideThenShowRemovesTheOldViewFirst) {
    adapter_->LoadBanner(AdManager::BannerPosiiton::BOTTOM, std::nullopt);
    adapter_->ShowBanner();
    RunSeconds(1.5f);
    ASSERT_EQ(Calls("CreateAdView", AdFormat::Banner).size(), 1u);
    EXPECT_FALSE(Calls("ShowAdView", AdFormat::Banner).empty()) << "the reserved show was not served";

    adapter_->HideBanner();
    adapter_->ShowBanner();
    RunSeconds(1.5f);
    EXPECT_EQ(Calls("DestroyAdView", AdFormat::Banner).size(), 1u);
    EXPECT_EQ(Calls("CreateAdView", AdFormat::Banner).size(), 2u);
    EXPECT_LT(Calls("DestroyAdView", AdFormat::Banner)[0], Calls("CreateAdView", AdFormat::Banner)[1] + 1e-9);
    EXPECT_EQ(Bids(), 2u);
    for (const auto& entry : platform::Journal::EntriesFor("AdMediation")) {
        if (entry["call"] == "CreateAdView") {
            EXPECT_EQ(entry["details"]["position"], "BottomCenter");
        }
        if (entry["call"] == "SetAdViewBackgroundColor") {
            EXPECT_EQ(entry["details"]["color"], json::array({0.0, 0.0, 0.0, 1.0}));
        }
    }
}

// The performance traces of the app-analytics service as "<call> <trace>[ <key>=<value>]" lines, in order.
std::vector<std::string> TraceLines() {
    std::vector<std::string> lines;
    for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
        const std::string call = entry["call"].get<std::string>();
        if (call.find("Trace") == std::string::npos) {
            continue;
        }
        const json& details = entry["details"];
        std::string line = call + " " + details["trace"].get<std::string>();
        if (details.contains("key")) {
            line += " " + details["key"].get<std::string>() + "=" + details["value"].get<std::string>();
        }
        lines.push_back(line);
    }
    return lines;
}

// A shown interstitial times its load, its show call up to the display and its display up to the close;
// attributes put at a stop end in "_".
TEST_F(ApplovinAdapterTest, InterstitialCycleIsTraced) {
    Start(kFullScreenFill);
    RunUntilReady(AdFormat::Interstitial);
    bool closed = false;
    adapter_->ShowInterstitial([&](bool shown) { closed = shown; }, "ad_idle", true, 5.0f);
    RunUntil([&] { return closed; });

    std::vector<std::string> traces;
    for (const std::string& line : TraceLines()) {
        if (line.find("OV_IS") != std::string::npos && line.find("Network") == std::string::npos &&
            line.find("Placement_") == std::string::npos) {
            traces.push_back(line);
        }
    }
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "StartTrace OV_IS_LOAD", "PutTraceAttribute OV_IS_LOAD AdUnitId=is-unit",
                          "PutTraceAttribute OV_IS_LOAD AdUnitId_=is-unit", "StopTrace OV_IS_LOAD",
                          "StartTrace OV_IS_SHOW", "PutTraceAttribute OV_IS_SHOW Placement=ad_idle",
                          "PutTraceAttribute OV_IS_SHOW AdUnitId=is-unit",
                          "PutTraceAttribute OV_IS_SHOW AdUnitId_=is-unit", "StopTrace OV_IS_SHOW",
                          "StartTrace OV_IS_COMPLETE", "PutTraceAttribute OV_IS_COMPLETE AdUnitId=is-unit",
                          "PutTraceAttribute OV_IS_COMPLETE Placement=interstitial-is-unit",
                          "PutTraceAttribute OV_IS_COMPLETE AdUnitId_=is-unit", "StopTrace OV_IS_COMPLETE",
                          "StartTrace OV_IS_LOAD", "PutTraceAttribute OV_IS_LOAD AdUnitId=is-unit"}))
        << "the close starts the next load's trace";
}

// Failures end their traces with the SDK's message: a failed rewarded load, and a failed display, whose
// trace also names the ad.
TEST_F(ApplovinAdapterTest, RewardedFailuresStopTheirTracesWithTheError) {
    Start({{"rewarded", {{"loadDelay", 0.0}, {"fillRate", 1.0}, {"displayFailRate", 1.0}}}});
    relay_->Deliver({.type = AdEventType::LoadFailed,
                     .format = AdFormat::Rewarded,
                     .info = {.adUnitId = "rv-unit"},
                     .error = {.code = 204, .message = "No fill"}});
    RunUntilReady(AdFormat::Rewarded);
    std::vector<Code> codes;
    adapter_->ShowRewardedVideo([&](Code code) { codes.push_back(code); }, "ad_reward", false, 5.0f);
    RunUntil([&] { return !codes.empty(); });

    const std::vector<std::string> lines = TraceLines();
    const auto has = [&](const std::string& line) { return std::ranges::find(lines, line) != lines.end(); };
    EXPECT_TRUE(has("PutTraceAttribute OV_RV_LOAD AdUnitId_=rv-unit"));
    EXPECT_TRUE(has("PutTraceAttribute OV_RV_LOAD Error=No fill"));
    EXPECT_TRUE(has("PutTraceAttribute OV_RV_SHOW Placement=ad_reward"));
    EXPECT_TRUE(has("PutTraceAttribute OV_RV_SHOW Network_=SimulatedNetwork"));
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        return line.starts_with("PutTraceAttribute OV_RV_SHOW Error=");
                                    }),
              1);
    EXPECT_TRUE(has("StopTrace OV_RV_SHOW"));
    EXPECT_FALSE(has("StartTrace OV_RV_COMPLETE")) << "a failed display started the display trace";
}

// The interstitial bid is traced from the request to the bidder's answer, then the load starts its own.
TEST_F(ApplovinAdapterTest, InterstitialBidIsTracedUpToItsAnswer) {
    WriteAsset("Resources/Orrivane/AmazonSetting.json",
               R"({"type": "Orrivane.Ads.AmazonSetting",
                   "fields": {"_aosPlatformInfo": {"SlotIds": {"Interstitial": "is-slot"}}}})");
    Start({{"interstitial", {{"loadDelay", 100.0}, {"fillRate", 1.0}}}},
          {{"bidDelay", 1.0}, {"bidRate", 0.0}}, kBidderApp);
    RunSeconds(1.5f);
    std::vector<std::string> traces;
    for (const std::string& line : TraceLines()) {
        if (line.find("OV_IS") != std::string::npos) {
            traces.push_back(line);
        }
    }
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "StartTrace OV_IS_LOAD_AZ", "PutTraceAttribute OV_IS_LOAD_AZ AdUnitId=is-slot",
                          "PutTraceAttribute OV_IS_LOAD_AZ Error=No bid", "StopTrace OV_IS_LOAD_AZ",
                          "StartTrace OV_IS_LOAD", "PutTraceAttribute OV_IS_LOAD AdUnitId=is-unit"}));
}

}  // namespace
