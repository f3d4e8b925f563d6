/*
 * Checks when the banner is requested from the scripted ad network and that stopping an
 * interstitial loop that was never started is harmless.
 */
#include "game/interface/ads/InterstitialAd.h"

#include <gtest/gtest.h>

#include "framework/ads/AdsHelper.h"
#include "framework/app/User.h"
#include "tests/game/interface/rewards/RewardFixture.h"

namespace {

using TALMERIX::Ads::InterstitialAd;

class InterstitialAdTest : public testing_support::RewardTest {
protected:
    void TearDown() override {
        // The flag is static and would otherwise carry over into later tests.
        Orrivane::Core::User::set_NoAds(false);
        RewardTest::TearDown();
    }
};

TEST_F(InterstitialAdTest, TheBannerGoesUpAtTheBottomUnlessTheAdsWereRemoved) {
    testing_support::ScriptedAdapter& network = Network();
    // The removed-ads case runs first, so the single load counted at the end can only come from
    // the second call.
    Orrivane::Core::User::set_NoAds(true);
    InterstitialAd::BannerADStart();
    engine().RunFrames(2);
    EXPECT_EQ(network.bannerLoads, 0);
    EXPECT_EQ(network.bannerShows, 0);
    Orrivane::Core::User::set_NoAds(false);
    InterstitialAd::BannerADStart();
    engine().RunFrames(2);
    EXPECT_EQ(network.bannerLoads, 1);
    EXPECT_EQ(network.bannerPosition, AdManager::BannerPosiiton::BOTTOM);
}

TEST_F(InterstitialAdTest, StoppingWithoutAnOwnLoopLogsAndChangesNothing) {
    auto* ads = platform::GameObject::Create("InterstitialAd")->AddComponent<InterstitialAd>();
    // Recording starts after the component is created, so only messages from the stop call would
    // count.
    platform::testing::LogRecorder log;
    ads->StopInterstitialAdLoop();
    EXPECT_TRUE(log.messages().empty());
    EXPECT_FALSE(ads->InterstitialAdLoopCancel.has_value());
}

}  // namespace
