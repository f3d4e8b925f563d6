#include "framework/ads/AdManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/Adapter/DummyAdapter.h"
#include "framework/ads/Adapter/EditorAdapter.h"
#include "framework/ads/InterstitialRules.h"
#include "framework/app/User.h"
#include "framework/app/update/AppUpdateNotifyManager.h"
#include "framework/app/update/AppUpdateNotifyPopupView.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/ui/UiTypes.h"
#include "tests/framework/ads/AdsFixture.h"
#include "tests/framework/ads/ScriptedAdapter.h"

namespace {

using Orrivane::Ads::AdManager;
using Orrivane::Ads::InterstitialRules;
using Orrivane::Ads::Adapter::DummyAdapter;
using Orrivane::Ads::Adapter::EditorAdapter;
using Orrivane::Core::User;
using platform::PlayerPrefs;
using platform::Time;
using platform::testing::LogRecorder;
using testing_support::ScriptedAdapter;
using Code = AdManager::Code;

class AdManagerTest : public testing_support::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Remote({{"IS_ON", "1"},
                {"IS_START_LV", "1"},
                {"IS_INTERVAL", "60"},
                {"IS_N_SECSHOW", "300;3"},
                {"ADS_NR", ""},
                {"USPATH_A", ""}});
        auto adapter = std::make_unique<ScriptedAdapter>();
        adapter_ = adapter.get();
        StartManager(std::move(adapter));
    }
    // Runs `seconds` of frames.
    void RunSeconds(float seconds) { engine().RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static bool Logged(const LogRecorder& log, const std::string& text) {
        for (const auto& message : log.messages()) {
            if (message.text == text) {
                return true;
            }
        }
        return false;
    }

    ScriptedAdapter* adapter_ = nullptr;
};

// A manager that started once does not start again, and its done callback still runs.
TEST_F(AdManagerTest, StartsOnceAndAlwaysCallsBack) {
    const AdManager* first = AdManager::singleton.Get();
    LogRecorder log;
    int done = 0;
    AdManager::Init([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(AdManager::singleton.Get(), first);
    EXPECT_TRUE(Logged(log, "[Orrivane.Admanager.Init] Stop. already inited"));
    EXPECT_TRUE(AdManager::Enable);
}

// The on switch: "0" and a text that is no number both switch interstitials off, and the refusal
// answers inside the call.
TEST_F(AdManagerTest, SwitchedOffRefusesInsideTheCall) {
    for (const char* value : {"0", "abc", ""}) {
        Remote({{"IS_ON", value}});
        LogRecorder log;
        int done = 0;
        AdManager::ShowInterstitialByCondition([&] { ++done; }, "ad_idle");
        EXPECT_EQ(done, 1) << value;
        EXPECT_TRUE(Logged(log, "[Orrivane.AdManager.CheckInterstitial] Is turned off.")) << value;
        EXPECT_TRUE(adapter_->interstitials.empty()) << value;
    }
}

// A start stage above the profile's stage refuses every interstitial.
TEST_F(AdManagerTest, StartStageAboveTheStageRefuses) {
    Remote({{"IS_START_LV", "2"}});
    LogRecorder log;
    EXPECT_FALSE(AdManager::CheckInterstitial(User::Stage()));
    EXPECT_TRUE(Logged(
        log, "[Orrivane.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: 1"));
}

// The first interstitial of an installation skips the cooldown and marks the installation; the next one
// is held to the cooldown.
TEST_F(AdManagerTest, FirstInterstitialSkipsTheCooldownOnce) {
    User::LastAdTime = Time::realtimeSinceStartupAsDouble();
    ASSERT_FALSE(PlayerPrefs::HasKey(InterstitialRules::KEY_FIRST_INTERSTITIAL));
    EXPECT_TRUE(AdManager::CheckInterstitial(1));
    EXPECT_EQ(PlayerPrefs::GetInt(InterstitialRules::KEY_FIRST_INTERSTITIAL), 1);
    RunSeconds(10.0f);
    LogRecorder log;
    EXPECT_FALSE(AdManager::CheckInterstitial(1));
    bool cooldown = false;
    for (const auto& message : log.messages()) {
        cooldown |=
            message.text.starts_with("[Orrivane.AdManager.IsIntervalOver] During cooldown. timeSec: 10");
    }
    EXPECT_TRUE(cooldown);
}

// A cooldown shorter than 5 s acts as 5 s after the last close.
TEST_F(AdManagerTest, CooldownIsNeverShorterThanFiveSeconds) {
    InterstitialRules::SetToNotFirstInterstitial();
    for (const char* interval : {"0", "3"}) {
        Remote({{"IS_INTERVAL", interval}, {"IS_N_SECSHOW", ""}});
        User::LastAdTime = Time::realtimeSinceStartupAsDouble();
        RunSeconds(4.9f);
        EXPECT_FALSE(AdManager::CheckInterstitial(1)) << interval;
        RunSeconds(0.2f);
        EXPECT_TRUE(AdManager::CheckInterstitial(1)) << interval;
    }
}

// A window of 60 s with a cap of 2: of four decisions 10 s apart the first opens the window, the next two
// pass and the fourth is refused; refused decisions count too.
TEST_F(AdManagerTest, WindowAllowsOneDecisionPlusTheCap) {
    Remote({{"IS_INTERVAL", "0"}, {"IS_N_SECSHOW", "60;2"}});
    InterstitialRules::SetToNotFirstInterstitial();
    User::LastAdTime = -100.0;
    std::vector<bool> allowed;
    LogRecorder log;
    for (int i = 0; i < 4; ++i) {
        allowed.push_back(AdManager::CheckInterstitial(1));
        RunSeconds(10.0f);
    }
    EXPECT_EQ(allowed, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(AdManager::CurrentAdCounter(), 3);
    EXPECT_TRUE(Logged(
        log, "[Orrivane.AdManager.CheckInterstitial] More than 2 impressions were called per 60 seconds."));
}

// Without a window and cap in the configuration the rule counts nothing.
TEST_F(AdManagerTest, MissingWindowMeansNoCap) {
    for (const char* window : {"", "60"}) {
        Remote({{"IS_INTERVAL", "0"}, {"IS_N_SECSHOW", window}});
        InterstitialRules::SetToNotFirstInterstitial();
        User::LastAdTime = -100.0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(AdManager::CheckInterstitial(1)) << window << " decision " << i;
        }
    }
}

// A refused request asks for an interstitial when none is ready; an allowed one reports its steps and
// hands the ad's answer to the caller on the next frame.
TEST_F(AdManagerTest, GatedRequestReportsItsStepsAndAnswersOnTheNextFrame) {
    int done = 0;
    AdManager::ShowInterstitialByCondition([&] { ++done; }, "");
    ASSERT_EQ(adapter_->interstitials.size(), 1u);
    adapter_->interstitials[0](true);
    EXPECT_EQ(done, 0) << "the answer came inside the adapter's event";
    engine().Tick();
    EXPECT_EQ(done, 1);
    // The funnel steps, with the interstitial reports of the start and the show among them.
    EXPECT_EQ(LoggedEvents(),
              (std::vector<std::string>{"ADFN_ISC_S", "ADFN_ISC_1_CHECK", "ADFN_ISC_2_ON", "ADFN_ISC_3_LV",
                                        "ADFN_ISC_4_INTER", "ADFN_ISC_5_N_N", "ad_interstitial",
                                        "ADFN_ISC_6_TRY", "ADFN_ISC_E", "ad_interstitial"}));

    Remote({{"IS_ON", "0"}});
    AdManager::ShowInterstitialByCondition([&] { ++done; }, "");
    EXPECT_EQ(done, 2);
    EXPECT_EQ(adapter_->loads, 0) << "the editor network's interstitial is ready";
}

// Two rewarded results before a frame reach the caller once, with the last code; the rewarded video is
// delivered before the interstitial of the same frame.
TEST_F(AdManagerTest, DeliversOnceAFrameWithTheLastResultRewardedFirst) {
    std::vector<std::string> heard;
    AdManager::ShowInterstitial([&](bool shown) { heard.push_back(shown ? "IS true" : "IS false"); }, "p",
                                true, 0.0f);
    AdManager::ShowRewardedVideo(
        [&](Code code) { heard.push_back("RV " + std::to_string(static_cast<int>(code))); }, "p", true, 5.0f);
    adapter_->interstitials[0](true);
    adapter_->rewarded[0](Code::SUCCESS);
    adapter_->rewarded[0](Code::REWARED);
    EXPECT_TRUE(heard.empty());
    engine().Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"RV 1", "IS true"}));
    adapter_->rewarded[0](Code::SUCCESS);
    engine().RunFrames(2);
    EXPECT_EQ(heard.size(), 2u) << "a delivered request heard again";
}

// A rewarded request replaced by a newer one still gets one answer, FAIL, on the next frame; the newer one
// gets its own.
TEST_F(AdManagerTest, ReplacedRewardedRequestHearsFail) {
    std::vector<Code> first;
    std::vector<Code> second;
    AdManager::ShowRewardedVideo([&](Code code) { first.push_back(code); }, "a", true, 5.0f);
    AdManager::ShowRewardedVideo([&](Code code) { second.push_back(code); }, "b", true, 5.0f);
    engine().Tick();
    EXPECT_EQ(first, std::vector<Code>{Code::FAIL});
    EXPECT_TRUE(second.empty());
    adapter_->rewarded[1](Code::REWARED);
    adapter_->rewarded[0](Code::SUCCESS);
    engine().Tick();
    EXPECT_EQ(first, std::vector<Code>{Code::FAIL});
    EXPECT_EQ(second, std::vector<Code>{Code::REWARED});
}

// Requests the manager itself refuses are answered inside the call.
TEST_F(AdManagerTest, RefusalsAnswerAtOnce) {
    AdManager::Enable = false;
    std::vector<Code> codes;
    bool shown = true;
    int gated = 0;
    AdManager::ShowRewardedVideo([&](Code code) { codes.push_back(code); }, "p", true, 5.0f);
    AdManager::ShowInterstitial([&](bool answer) { shown = answer; }, "p", true, 0.0f);
    AdManager::ShowInterstitialByCondition([&] { ++gated; }, "p");
    EXPECT_EQ(codes, std::vector<Code>{Code::FAIL});
    EXPECT_FALSE(shown);
    EXPECT_EQ(gated, 1);
    EXPECT_FALSE(AdManager::IsRewardedAdReady());
    EXPECT_TRUE(adapter_->rewarded.empty());
}

// The banner goes up once however often it is shown; a hide before any show only logs its stop.
TEST_F(AdManagerTest, BannerShowsOnceAndHidesOnlyWhenUp) {
    LogRecorder log;
    AdManager::HideBanner();
    EXPECT_TRUE(Logged(log, "[OV.AdManager.HideBanner] STOP | false == IsVisibleBanner"));
    AdManager::ShowBanner();
    AdManager::ShowBanner();
    EXPECT_EQ(adapter_->bannerShows, 1);
    EXPECT_TRUE(AdManager::IsVisibleBanner());
    EXPECT_TRUE(Logged(log, "[OV.AdManager.ShowBanner] STOP | enable: True,  IsVisibleBanner: True"));
    AdManager::HideBanner();
    EXPECT_FALSE(AdManager::IsVisibleBanner());
}

// With the simulated network that has nothing ready, a direct request is still answered, a second later.
TEST_F(AdManagerTest, DummyNetworkAnswersEveryRequest) {
    AdManager::SetAdapter(std::make_unique<DummyAdapter>());
    EXPECT_FALSE(AdManager::IsInterstitialReady());
    std::vector<bool> answers;
    AdManager::ShowInterstitial([&](bool shown) { answers.push_back(shown); }, "p", true, 0.0f);
    AdManager::ShowInterstitial([&](bool shown) { answers.push_back(shown); }, "p", true, 0.0f);
    RunUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

// The manager's results while the application is older than the remote "ADS_NR": the popup comes first.
class AdManagerNagTest : public AdManagerTest {
protected:
    void SetUp() override {
        AdManagerTest::SetUp();
        platform::UiTypes::Register();
        ShipAsset("Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json");
        version_ = platform::Application::version();
        platform::Application::SetIdentity("1.2.9", platform::Application::identifier(),
                                           platform::Application::productName());
        Remote({{"ADS_NR", "1.3.0"}, {"USPATH_A", "https://store.example/jubilora"}});
    }
    void TearDown() override {
        Orrivane::Core::AppUpdateNotify::AppUpdateNotifyManager::set_IsVisiblePopup(false);
        platform::Application::SetIdentity(version_, platform::Application::identifier(),
                                           platform::Application::productName());
        AdManagerTest::TearDown();
    }
    static Orrivane::Core::AppUpdateNotify::AppUpdateNotifyPopupView* Popup() {
        return platform::Object::FindObjectOfType<Orrivane::Core::AppUpdateNotify::AppUpdateNotifyPopupView>(
            true);
    }
    std::string version_;
};

// An older application hears its rewarded result only after the popup's answer; the update answer opens
// the store page first. (The popup fixes the app language for the process, so it runs in a child.)
TEST_F(AdManagerNagTest, ResultWaitsForThePopupAndUpdateOpensTheStore) {
    const int code = RunInChild([this] {
        std::vector<Code> codes;
        AdManager::ShowRewardedVideo([&](Code result) { codes.push_back(result); }, "p", true, 5.0f);
        adapter_->rewarded[0](Code::REWARED);
        engine().RunFrames(3);
        if (!codes.empty() || Popup() == nullptr || Popup()->BTN_Update == nullptr) {
            return 1;
        }
        Popup()->OnButtonEvent(*Popup()->BTN_Update);
        if (codes != std::vector<Code>{Code::REWARED}) {
            return 2;
        }
        return OpenedUrls() == std::vector<std::string>{"https://store.example/jubilora"} ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "1 the popup before the result, 2 the result after the answer, 3 the store opened";
}

// The version gate by the remote value: only an older application is nagged, and a not-now answer opens
// nothing.
TEST_F(AdManagerNagTest, OnlyAnOlderApplicationIsNagged) {
    struct Case {
        const char* required;
        bool nags;
    };
    const Case cases[] = {{"1.3.0", true}, {"1.2.9", false}, {"1.2", false}, {"0", false}};
    for (const Case& c : cases) {
        const int code = RunInChild([this, &c] {
            Remote({{"ADS_NR", c.required}});
            bool heard = false;
            AdManager::ShowInterstitial([&](bool shown) { heard = shown; }, "p", true, 0.0f);
            adapter_->interstitials.back()(true);
            engine().Tick();
            if (heard == c.nags) {
                return 1;
            }
            if (c.nags) {
                Popup()->OnButtonEvent(*Popup()->BTN_NotNow);
            }
            return heard && OpenedUrls().empty() ? 0 : 2;
        });
        EXPECT_EQ(code, 0) << c.required << ": 1 nagged as expected, 2 answered after not now";
    }
}

}  // namespace
