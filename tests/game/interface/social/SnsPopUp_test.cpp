#include "game/interface/popups/SnsPopUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/boot/DataManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/interface/social/SnsBtn.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/ServicesFixture.h"

namespace {

using platform::PlayerPrefs;
using TALMERIX::SnsBtn;
using TALMERIX::DB::DataManager;
using testing::ElementsAre;

// The profile addresses as settings, a fresh player record, and the wall clock on the 1st of a month.
class SnsPopUpTest : public testing_support::PinnedClock<testing_support::ServicesFixture> {
protected:
    void SetUp() override {
        PinnedClock::SetUp();
        ShipSettings({{"endpoints",
                       {{"socialYoutube", "https://video.invalid/@park"},
                        {"socialInstagram", "https://photo.invalid/park"}}}});
        DataManager::user = TALMERIX::DB::User();
        SnsPopUp::isSnsPopupwait = true;
    }
    void TearDown() override {
        SnsPopUp::StopPopupWaiting();
        SnsPopUp::isSnsPopupwait = true;
        DataManager::user = TALMERIX::DB::User();
        PinnedClock::TearDown();
    }
    // Runs a press of a network to its end.
    void Follow(int type) {
        auto task = SnsPopUp::Instance().AllSnsPopUpClick_Btn(type, nullptr, false);
        ASSERT_TRUE(engine().RunUntil(60, [&task] { return task.IsCompleted(); })) << "waited for the press";
    }
    // Seconds of frames.
    void Run(float seconds) { engine().RunFrames(static_cast<int>(seconds * 60.0f)); }
};

// The very first run only remembers the day, and nothing opens later that day.
TEST_F(SnsPopUpTest, TheFirstRunStoresTheDayAndOpensNothing) {
    platform::testing::LogRecorder log;
    SnsBtn::SetSpawnSnsUI();
    EXPECT_EQ(PlayerPrefs::GetInt("Date", 0), 1);
    Run(100.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
    SnsBtn::SetSpawnSnsUI();
    Run(100.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
}

// On another day the popup comes 90 s after the routine starts, and only once no screen holds it back.
TEST_F(SnsPopUpTest, OnAnotherDayThePopupComesAfterNinetySecondsWhenAllowed) {
    PlayerPrefs::SetInt("Date", 15);
    SnsPopUp::isSnsPopupwait = false;
    SnsBtn::SetSpawnSnsUI();
    Run(89.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Date", 0), 15);
    Run(20.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Date", 0), 15) << "held back while a screen forbids it";
    SnsPopUp::isSnsPopupwait = true;
    Run(0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("Date", 0), 1);
}

// A stage switch cancels the pending wait: nothing opens.
TEST_F(SnsPopUpTest, AStoppedWaitOpensNothing) {
    PlayerPrefs::SetInt("Date", 15);
    SnsBtn::SetSpawnSnsUI();
    Run(10.0f);
    SnsPopUp::StopPopupWaiting();
    Run(100.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Date", 0), 15);
}

// A first follow opens the page, pays 300, sets the flag and saves at once; a second only opens the page.
TEST_F(SnsPopUpTest, AFirstFollowPaysAndSavesAndALaterOneOnlyOpensThePage) {
    Follow(0);
    EXPECT_TRUE(DataManager::user.YoutubeClick);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), 300.0f);
    TALMERIX::DB::User saved;
    LocalDatabase::GetData("User", saved);
    EXPECT_TRUE(saved.YoutubeClick);
    EXPECT_FLOAT_EQ(saved.StageMoney(), 300.0f);

    Follow(0);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), 300.0f);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://video.invalid/@park", "https://video.invalid/@park"));
}

// A network without an address opens nothing, logs the error and grants nothing.
TEST_F(SnsPopUpTest, APageThatCannotOpenGrantsNothing) {
    platform::testing::LogRecorder log;
    Follow(1);
    EXPECT_FALSE(DataManager::user.TikTokClick);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), 0.0f);
    EXPECT_TRUE(OpenedUrls().empty());
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

// Following the third network completes the set.
TEST_F(SnsPopUpTest, AllThreeFollowedCompleteTheSet) {
    DataManager::user.YoutubeClick = true;
    DataManager::user.TikTokClick = true;
    EXPECT_FALSE(SnsPopUp::AllFollowBoolCheck());
    Follow(2);
    EXPECT_TRUE(SnsPopUp::AllFollowBoolCheck());
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://photo.invalid/park"));
}

}  // namespace
