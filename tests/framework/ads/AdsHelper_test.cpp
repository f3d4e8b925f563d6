#include "framework/ads/AdsHelper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/User.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/framework/ads/AdsFixture.h"
#include "tests/framework/ads/ScriptedAdapter.h"

namespace {

using Orrivane::Ads::AdManager;
using Orrivane::BuildTools::BuildSetting;
using Orrivane::Core::User;
using Orrivane::LaunchOps::Ads::AdsHelper;
using Orrivane::LaunchOps::Ads::EBannerPosition;
using Orrivane::LaunchOps::Ads::EInterstitialPlacement;
using Orrivane::LaunchOps::Ads::ERewardedPlacement;
using testing_support::ScriptedAdapter;
using Code = AdManager::Code;

// The facade over a started manager whose network the test answers; the rules let every interstitial
// through.
class AdsHelperTest : public testing_support::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Remote({{"IS_ON", "1"},
                {"IS_START_LV", "1"},
                {"IS_INTERVAL", "0"},
                {"IS_N_SECSHOW", ""},
                {"ADS_NR", ""},
                {"USPATH_A", ""}});
        auto adapter = std::make_unique<ScriptedAdapter>();
        adapter_ = adapter.get();
        StartManager(std::move(adapter));
        AdsHelper::Interstitial::releaseAvatar = [this] { ++releases; };
        User::set_NoAds(false);
    }
    void TearDown() override {
        AdsHelper::Interstitial::releaseAvatar = nullptr;
        AdsHelper::RewardedVideo::IsShowing = false;
        AdsFixture::TearDown();
    }

    ScriptedAdapter* adapter_ = nullptr;
    int releases = 0;
};

// With ad removal bought the callback runs inside the call, nothing is reported and the avatar is not
// freed; the skip switch does the same, but only in a development build.
TEST_F(AdsHelperTest, NoAdsAndTheSkipSwitchAnswerAtOnce) {
    User::set_NoAds(true);
    int done = 0;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(LoggedEvents().empty());
    EXPECT_EQ(releases, 0);
    User::set_NoAds(false);

    AdsHelper::Interstitial::set_IsOnSkippedCheat(true);
    for (const bool dev : {true, false}) {
        BuildSetting::singleton()->_dev = dev;
        const std::size_t asked = adapter_->interstitials.size();
        AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { ++done; });
        EXPECT_EQ(adapter_->interstitials.size(), asked + (dev ? 0 : 1)) << "dev " << dev;
    }
    EXPECT_EQ(done, 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(AdsHelper::Interstitial::KEY_IS_SKIPPED_CHEAT), 1);
    adapter_->interstitials.back()(true);
    engine().Tick();
    EXPECT_EQ(done, 3);
}

// A shown interstitial answers its caller, then frees the avatar, once.
TEST_F(AdsHelperTest, InterstitialAnswersThenFreesTheAvatar) {
    std::vector<std::string> order;
    AdsHelper::Interstitial::releaseAvatar = [&] { order.push_back("avatar"); };
    AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { order.push_back("done"); });
    ASSERT_EQ(adapter_->interstitials.size(), 1u);
    adapter_->interstitials[0](true);
    engine().RunFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"done", "avatar"}));
    EXPECT_FALSE(AdsHelper::Paused::IsLocked());
}

// A manager silent for 30 s: the caller is answered and the avatar freed at 30 s; the late answer then
// completes no newer request and only its own lock is released.
TEST_F(AdsHelperTest, SilentManagerTimesOutAndALateAnswerTouchesOnlyItsOwn) {
    int first = 0;
    int second = 0;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { ++first; });
    engine().RunFrames(29 * 60);
    EXPECT_EQ(first, 0);
    engine().RunFrames(61);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(AdsHelper::Paused::IsLocked()) << "the lock waits for the manager's answer";

    AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [&] { ++second; });
    adapter_->interstitials[0](false);
    engine().RunFrames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the first request's late answer completed the second";
    adapter_->interstitials[1](true);
    engine().Tick();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(AdsHelper::Paused::IsLocked());
}

// The rewarded codes as the caller hears them: only REWARED is true, and it marks the profile.
TEST_F(AdsHelperTest, OnlyARewardedCloseIsTrue) {
    const Code codes[] = {Code::REWARED, Code::SUCCESS,   Code::CANCEL,
                          Code::FAIL,    Code::LOAD_FAIL, Code::TIME_OUT};
    User::set_IsRewardShown(false);
    for (const Code code : codes) {
        std::vector<bool> heard;
        AdsHelper::RewardedVideo::Show(ERewardedPlacement::RVItem,
                                       [&](bool rewarded) { heard.push_back(rewarded); });
        EXPECT_TRUE(AdsHelper::RewardedVideo::IsShowing);
        adapter_->rewarded.back()(code);
        engine().Tick();
        EXPECT_EQ(heard, std::vector<bool>{code == Code::REWARED}) << static_cast<int>(code);
        EXPECT_FALSE(AdsHelper::RewardedVideo::IsShowing);
    }
    EXPECT_TRUE(User::IsRewardShown());
}

// One rewarded Show at a time: a second is dropped without an answer; ShowWithExt still goes ahead with
// the extra text glued to the placement's name.
TEST_F(AdsHelperTest, SecondShowIsDroppedButShowWithExtGoesAhead) {
    int firstHeard = 0;
    int secondHeard = 0;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::RVItem, [&](bool) { ++firstHeard; });
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Worker_Upgrade, [&](bool) { ++secondHeard; });
    EXPECT_EQ(adapter_->rewarded.size(), 1u);
    AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement::RVItem, "RvItem_", [](bool) {});
    ASSERT_EQ(adapter_->rewardedPlacements.size(), 2u);
    EXPECT_EQ(adapter_->rewardedPlacements[1], "RVItemRvItem_");
    engine().RunFrames(2);
    EXPECT_EQ(firstHeard, 1) << "the replaced request hears its FAIL";
    EXPECT_EQ(secondHeard, 0);
}

// The rewarded skip switch grants the reward at once, without the manager.
TEST_F(AdsHelperTest, RewardedSkipSwitchGrantsAtOnce) {
    AdsHelper::RewardedVideo::set_IsOnSkippedCheat(true);
    std::vector<bool> heard;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Mainplace_Buff,
                                   [&](bool rewarded) { heard.push_back(rewarded); });
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(adapter_->rewarded.empty());
    EXPECT_FALSE(AdsHelper::Paused::IsLocked());
}

// The banner loads once, at the first position asked for; a show before the load only logs an error.
TEST_F(AdsHelperTest, BannerLoadsOnceAndShowsOnlyOnceLoaded) {
    AdsHelper::Banner::IsLoaded = false;
    platform::testing::LogRecorder log;
    AdsHelper::Banner::Show();
    EXPECT_EQ(adapter_->bannerShows, 0);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    AdsHelper::Banner::Load(EBannerPosition::Top);
    EXPECT_EQ(adapter_->bannerLoads, 1);
    EXPECT_EQ(adapter_->bannerPosition, AdManager::BannerPosiiton::BOTTOM);
    EXPECT_EQ(AdsHelper::Banner::BannerPositionEnum, EBannerPosition::Bottom);
    AdsHelper::Banner::Show();
    EXPECT_TRUE(AdsHelper::Banner::IsVisibled());
    AdsHelper::Banner::Hide();
    EXPECT_FALSE(AdsHelper::Banner::IsVisibled());
    AdsHelper::Banner::IsLoaded = false;
}

}  // namespace
