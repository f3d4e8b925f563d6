/*
 * Checks that loading a stage sets up the interstitial schedule with the game's own popup, and
 * that the first interstitial is released only after the rail ride is open and a delay has passed.
 * The schedule lives in static managers, so the fixture clears them before and after each test and
 * parses the shipped data tables that it reads. AutoInterstitialExposure is the flag the tests
 * watch: it is false after the load and turns true when the delay is over.
 */
#include "game/park/unlocks/UIOpenEventSubscriber.h"

#include <gtest/gtest.h>

#include "framework/ads/dis/DISManager.h"
#include "framework/ads/dis/DynamicIntervalManager.h"
#include "framework/app/User.h"
#include "framework/app/statics/DISWPData.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "tests/support/PadFixture.h"

namespace {

using Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISManager;
using Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DynamicIntervalManager;
using TALMERIX::UIOpenEventSubscriber;

// A stage load with the header, and the idle-interstitial schedule as a fresh process has it.
class UIOpenAdsTest : public testing_support::PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        // The managers are static and may still be set up from an earlier test in the same
        // process, in which case the load would not start from a fresh schedule.
        Reset();
        // What the shell's start-up loads: the shipped schedule sheet and remote configuration.
        using Orrivane::Statics::DataBase;
        const auto statics = platform::Paths::assetsPath() / "Resources/text/statics";
        // The tables are parsed before any test calls Load, because the stage load sets up the
        // schedule. They come from the real asset folder, so these tests depend on the shipped
        // files.
        DataBase::Parse<Orrivane::Statics::DISWPData>(
            platform::Files::ReadAllText(statics / "DISWPData_1.json").value_or(""));
        DataBase::Parse<Orrivane::Statics::RemoteConfig>(
            platform::Files::ReadAllText(statics / "RemoteConfig_1.json").value_or(""));
        platform::GameObject::Create("HUD")->AddComponent<TALMERIX::Component::UI::UIIndicator>();
    }
    void TearDown() override {
        Reset();
        // The flag for removed ads is static too; left on, it would keep the interstitial from
        // coming in later tests.
        Orrivane::Core::User::set_NoAds(false);
        PadTest::TearDown();
    }
    static void Reset() {
        // The schedule is stopped before the two flags are cleared, so nothing is still running
        // when the managers count as not set up.
        DISManager::Stop();
        DISManager::IsInited = false;
        DynamicIntervalManager::IsInited = false;
    }
};

TEST_F(UIOpenAdsTest, TheStageSetsTheScheduleUpWithTheGamesPopupAndWaitsForTheCommandToShow) {
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    // An assertion rather than an expectation, because the next lines use the context that the
    // set-up provides.
    ASSERT_TRUE(DISManager::IsInited);
    EXPECT_EQ(DISManager::Context()->GetPopupViewPrefabPath(), UIOpenEventSubscriber::kPopupView);
    EXPECT_FALSE(DISManager::Context()->AutoInterstitialExposure);
}

TEST_F(UIOpenAdsTest, OnceTheRailRideIsOpenTheFirstInterstitialComesFifteenSecondsLater) {
    Make({.key = FacilityKeys::Rail01, .level = 0});
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    engine().RunFor(14.0);
    EXPECT_FALSE(DISManager::Context()->AutoInterstitialExposure);
    // This brings the total to 15.5 seconds: the flag is still off at 14 and on just past 15.
    engine().RunFor(1.5);
    EXPECT_TRUE(DISManager::Context()->AutoInterstitialExposure);
}

TEST_F(UIOpenAdsTest, WithTheAdsRemovedTheFirstInterstitialIsNeverAskedFor) {
    // Set before the load, so the whole set-up already sees the ads as removed.
    Orrivane::Core::User::set_NoAds(true);
    Make({.key = FacilityKeys::Rail01, .level = 0});
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    // Sixteen seconds is past the fifteen of the test above, and the rail ride is open here as
    // well, so only the removed ads can explain why the flag stays off.
    engine().RunFor(16.0);
    EXPECT_FALSE(DISManager::Context()->AutoInterstitialExposure);
}

}  // namespace
