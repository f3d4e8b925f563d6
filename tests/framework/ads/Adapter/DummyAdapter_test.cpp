#include "framework/ads/Adapter/DummyAdapter.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/Adapter/EditorAdapter.h"
#include "framework/app/User.h"
#include "platform/core/loop/Time.h"
#include "tests/framework/ads/AdsFixture.h"

namespace {

using Orrivane::Ads::AdManager;
using Orrivane::Ads::Adapter::DummyAdapter;
using Orrivane::Ads::Adapter::EditorAdapter;
using Orrivane::Ads::Adapter::IAdapter;
using Orrivane::Core::User;
using platform::Time;

class DummyAdapterTest : public testing_support::AdsFixture {};

// The two simulated networks differ only in what they call ready; neither has a medium rectangle.
TEST_F(DummyAdapterTest, ReadinessByNetwork) {
    DummyAdapter dummy;
    EditorAdapter editor;
    EXPECT_FALSE(dummy.IsInterstitialReady());
    EXPECT_FALSE(dummy.IsRewardedVideoReady());
    EXPECT_FALSE(dummy.IsMRECReady());
    EXPECT_TRUE(editor.IsInterstitialReady());
    EXPECT_TRUE(editor.IsRewardedVideoReady());
    EXPECT_FALSE(editor.IsMRECReady());
}

// Two shows in a row are both answered, each a second after its own call: true for interstitials,
// REWARED for rewarded videos; only the rewarded video moves the last ad time.
TEST_F(DummyAdapterTest, EveryShowIsAnsweredOneSecondLater) {
    std::unique_ptr<IAdapter> adapter = std::make_unique<EditorAdapter>();
    std::vector<float> interstitialAt;
    std::vector<float> rewardedAt;
    adapter->ShowInterstitial([&](bool shown) { interstitialAt.push_back(shown ? Time::time() : -1.0f); },
                              "p", true, 5.0f);
    engine().RunFrames(30);
    const float secondCall = Time::time();
    adapter->ShowInterstitial([&](bool shown) { interstitialAt.push_back(shown ? Time::time() : -1.0f); },
                              "p", false, 0.0f);
    RunUntil([&] { return interstitialAt.size() == 2; });
    EXPECT_NEAR(interstitialAt[0], 1.0f, 0.02f);
    EXPECT_NEAR(interstitialAt[1] - secondCall, 1.0f, 0.02f);
    EXPECT_EQ(User::LastAdTime, 0.0) << "an interstitial moved the last ad time";

    const float rewardedCall = Time::time();
    adapter->ShowRewardedVideo(
        [&](AdManager::Code code) {
            rewardedAt.push_back(code == AdManager::Code::REWARED ? Time::time() : -1.0f);
        },
        "p", true, 5.0f);
    RunUntil([&] { return rewardedAt.size() == 1; });
    EXPECT_NEAR(rewardedAt[0] - rewardedCall, 1.0f, 0.02f);
    EXPECT_NEAR(User::LastAdTime, Time::realtimeSinceStartupAsDouble(), 0.02);
}

// A show without a callback only waits; a rewarded one still moves the last ad time.
TEST_F(DummyAdapterTest, ShowWithoutCallbackOnlyMovesTheLastAdTime) {
    DummyAdapter adapter;
    adapter.ShowRewardedVideo(nullptr, "p", false, 0.0f);
    adapter.ShowInterstitial(nullptr, "p", false, 0.0f);
    engine().RunFrames(30);
    EXPECT_EQ(User::LastAdTime, 0.0);
    engine().RunFrames(40);
    EXPECT_GT(User::LastAdTime, 0.9);
}

}  // namespace
