#include "framework/ads/AdTestUI.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "framework/ads/Adapter/DummyAdapter.h"
#include "framework/ads/Adapter/EditorAdapter.h"
#include "platform/core/storage/Files.h"
#include "platform/ui/UiTypes.h"
#include "tests/framework/ads/AdsFixture.h"

namespace {

using Orrivane::Ads::AdManager;
using Orrivane::Ads::AdTestUI;
using Orrivane::Ads::Adapter::DummyAdapter;
using Orrivane::Ads::Adapter::EditorAdapter;

// The shipped panel over a started manager.
class AdTestUITest : public testing_support::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        platform::UiTypes::Register();
        ShipAsset("Resources/AdTestUI.json");
        StartManager(std::make_unique<EditorAdapter>());
    }
    static std::string Log() { return AdTestUI::Current()->_log->text(); }
};

// One panel at a time: a second Create while it is open does nothing, and after Close a new one opens.
TEST_F(AdTestUITest, OnePanelAtATime) {
    AdTestUI::Create();
    AdTestUI* first = AdTestUI::Current();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->_log);
    AdTestUI::Create();
    EXPECT_EQ(AdTestUI::Current(), first);
    first->OnClose();
    EXPECT_EQ(AdTestUI::Current(), nullptr);
    engine().Tick();
    AdTestUI::Create();
    EXPECT_NE(AdTestUI::Current(), nullptr);
    AdTestUI::Current()->OnClose();
}

// The buttons log what they asked for and, later, the answer; a disabled manager is said so and still
// asked for the banner.
TEST_F(AdTestUITest, ButtonsLogTheirRequestsAndAnswers) {
    AdTestUI::Create();
    AdTestUI& panel = *AdTestUI::Current();
    panel.OnShowInterstitial();
    panel.OnShowRewardVideo();
    RunUntil([] { return Log().find("ShowInterstitial.onComplete") != std::string::npos; });
    EXPECT_EQ(
        Log(),
        "\nAdManager.ShowInterstitial\nAdManager.ShowRewardedVideo\nAdManager.ShowRewardedVideo.onComplete : "
        "REWARED\nAdManager.ShowInterstitial.onComplete : True");
    panel.OnClearLog();
    AdManager::Enable = false;
    panel.OnShowBanner();
    EXPECT_EQ(Log(), "\nAdManager.ShowBanner\nAdManager is disabled");
    EXPECT_FALSE(AdManager::IsVisibleBanner());

    AdManager::Enable = true;
    AdManager::SetAdapter(std::make_unique<DummyAdapter>());
    panel.OnClearLog();
    panel.OnShowRewardVideo();
    EXPECT_EQ(Log(), "\nAdManager.ShowRewardedVideo\nRewardedVideo is not ready");
    panel.OnClose();
}

}  // namespace
