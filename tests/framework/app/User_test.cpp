/*
 * Runs the process-wide User profile through its life on disk: Init loads or creates it, the
 * setters change it in memory, and Save writes it through FileSaveUtil. The main profile is JSON
 * under "UserData", and the big coin balance is plain decimal text in "UserData_BigCoin". Since
 * the state is static, the tests call Init before they rely on its values, and a second Init acts
 * as a restart. Tests about days or offsets pin the clock before Init.
 */
#include "framework/app/User.h"

#include <sys/resource.h>

#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/app/FileSaveUtil.h"
#include "platform/runtime/time/Clock.h"
#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Core::FileSaveUtil;
using Orrivane::Core::User;
using platform::BigInteger;

class UserTest : public platform::testing::CoreTest {
protected:
    void TearDown() override {
        // The profile is process-wide: saving here leaves no change behind for the next test.
        User::Save();
        platform::Clock::Reset();
        User::RefreshNoAds = nullptr;
        User::OnChangedCoinEvent.RemoveAllListeners();
        CoreTest::TearDown();
    }
    // The profile file as JSON, read back through the file storage.
    static nlohmann::ordered_json Stored() {
        return nlohmann::ordered_json::parse(FileSaveUtil::Load("UserData", true, true));
    }
};

TEST_F(UserTest, FirstStartWritesANewProfileWithItsDefaults) {
    User::Init(true);
    ASSERT_TRUE(FileSaveUtil::Exists("UserData", true));
    EXPECT_FALSE(FileSaveUtil::Exists("UserData_BigCoin", true));
    const auto json = Stored();
    EXPECT_EQ(json.begin().key(), "score");
    EXPECT_EQ(json["stage"], 1);
    EXPECT_EQ(json["cur_stage"], 1);
    EXPECT_EQ(json["country"], "US");
    EXPECT_EQ(json["color"], -1);
    EXPECT_EQ(json["skin_unlock"].size(), 101u);
    EXPECT_EQ(json["skin_find"][0], false);
    EXPECT_EQ(json["banner_daily_time"].size(), 11u);
    EXPECT_FALSE(json["timeOffsetStr"].get<std::string>().empty());
    EXPECT_FALSE(json["createTime"].get<std::string>().empty());
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_FALSE(User::NoAds());
}

TEST_F(UserTest, BothFilesAreWrittenAndReadBack) {
    User::Init(true);
    User::set_IsOnOpenAppAds(true);
    User::set_PurchaseCount(2);
    User::set_TotalIapRev(9.99f);
    // Thirty digits do not fit in 64 bits, so the balance has to survive as text.
    User::set_BigCoin(*BigInteger::Parse("123456789012345678901234567890"));
    User::SetSkinFound(150);
    User::Save();
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin", true, true), "123456789012345678901234567890");

    // This value is not saved, so finding the long number after Init proves that it came from the
    // file.
    User::set_BigCoin(5);
    User::Init(true);
    EXPECT_TRUE(User::IsOnOpenAppAds());
    EXPECT_EQ(User::PurchaseCount(), 2);
    EXPECT_FLOAT_EQ(User::TotalIapRev(), 9.99f);
    EXPECT_EQ(User::BigCoin().ToString(), "123456789012345678901234567890");
    EXPECT_TRUE(User::IsSkinFound(150));
    EXPECT_FALSE(User::IsSkinFound(149));
    EXPECT_EQ(User::Stage(), 1);
}

TEST_F(UserTest, SaveWritesOnlyAfterAChange) {
    User::Init(true);
    User::Save();
    const std::string first = FileSaveUtil::Load("UserData", true, true);
    // The value is already false, so the setter records no change and the Save below writes
    // neither file.
    User::set_NoAds(false);
    User::Save();
    EXPECT_FALSE(FileSaveUtil::Exists("UserData_BigCoin", true));
    EXPECT_EQ(FileSaveUtil::Load("UserData", true, true), first);
    // One real change makes Save write both files, even though the balance itself did not move.
    User::set_IsOnOpenAppAds(true);
    User::Save();
    EXPECT_TRUE(FileSaveUtil::Exists("UserData_BigCoin", true));
    EXPECT_EQ(Stored()["isOnOpenAppAds"], true);
}

TEST_F(UserTest, NoAdsRefreshesOnlyOnAChange) {
    User::Init(true);
    int refreshed = 0;
    // The callback refers to a local of this test, so TearDown has to clear it.
    User::RefreshNoAds = [&refreshed] { ++refreshed; };
    User::set_NoAds(false);
    EXPECT_EQ(refreshed, 0);
    User::set_NoAds(true);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(UserTest, GuardedSettersKeepTheirRules) {
    User::Init(true);
    std::vector<int> coins;
    User::OnChangedCoinEvent.AddListener([&coins](int coin) { coins.push_back(coin); });
    User::set_Coin(-5);
    User::set_Key(-1);
    User::set_BigCoin(-3);
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_EQ(User::Key(), 0);
    EXPECT_EQ(User::BigCoin().ToString(), "0");
    // Listeners hear the value after clamping: -5 arrives as a single 0.
    EXPECT_THAT(coins, testing::ElementsAre(0));
    User::set_FIREBASE_UID("first");
    User::set_FIREBASE_UID("second");
    EXPECT_EQ(User::FIREBASE_UID(), "first");
}

TEST_F(UserTest, DamagedProfileGivesANewOne) {
    ASSERT_TRUE(FileSaveUtil::Save("UserData", "not json", true, true));
    ASSERT_TRUE(FileSaveUtil::Save("UserData_BigCoin", "12x", true, true));
    User::Init(true);
    EXPECT_EQ(User::Country(), "US");
    EXPECT_EQ(User::BigCoin().ToString(), "0");
    EXPECT_EQ(Stored()["stage"], 1);
}

TEST_F(UserTest, OldProfileWithoutBannersOrOffsetIsCompletedAndWritten) {
    // The text "null" counts as no offset, so Init fills in the pinned nine hours as "9" while the
    // score is kept.
    ASSERT_TRUE(FileSaveUtil::Save("UserData", R"({"score":7,"timeOffsetStr":"null"})", true, true));
    platform::Clock::PinLocalOffset(platform::TimeSpan::FromHours(9));
    platform::Clock::PinUtcTicks(platform::DateTime(2026, 3, 4, 12, 0, 0).Ticks());
    User::Init(true);
    EXPECT_EQ(User::Score(), 7);
    EXPECT_EQ(User::GetDailyBannerCount(10), 0);
    const auto json = Stored();
    EXPECT_EQ(json["banner_total_cnt"].size(), 11u);
    EXPECT_EQ(json["timeOffsetStr"], "9");
    EXPECT_EQ((User::LocalNow() - User::UtcNow()).TotalHours(), 9);
}

TEST_F(UserTest, DailyBannerCountStartsAgainOnANewDay) {
    // With a zero offset the local day is the UTC day, so one day after noon on 4 March is 5
    // March.
    platform::Clock::PinLocalOffset(platform::TimeSpan());
    platform::Clock::PinUtcTicks(platform::DateTime(2026, 3, 4, 12, 0, 0).Ticks());
    User::Init(true);
    User::IncreaseBannerCount(2);
    User::IncreaseBannerCount(2);
    // The slots run from 0 to 10, so 11 is ignored and reads back as 0 below.
    User::IncreaseBannerCount(11);
    EXPECT_EQ(User::GetDailyBannerCount(2), 2);
    platform::Clock::Advance(platform::TimeSpan::FromDays(1));
    EXPECT_EQ(User::GetDailyBannerCount(2), 0);
    EXPECT_EQ(User::GetBannerCount(2), 2);
    EXPECT_EQ(User::GetBannerCount(11), 0);
    User::Save();
    // Asking for the daily count on the new day already moved the slot's stored day to 5, without
    // another increase.
    EXPECT_EQ(Stored()["banner_daily_time"][2], 5);
}

// A save that the disk refuses (a size limit stands in for a full disk) keeps the change; the next save,
// with room again, writes it.
TEST_F(UserTest, FailedSaveKeepsTheChangeForTheNextSave) {
    User::Init(true);
    // The limit and the ignored signal apply to a whole process, hence the child. Left at its
    // default, SIGXFSZ would end the process at the oversized write; ignored, it lets the write
    // fail with an error.
    const int code = RunInChild([] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit alone drops to 16 bytes; keeping the hard one lets the old limit be put
        // back afterwards.
        const rlimit tight{16, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        User::set_NoAds(true);
        User::Save();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (Stored()["no_ads"] != false) {
            return 1;
        }
        // No setter runs between the two saves, so this write depends on the change still being
        // marked as unsaved. Exit code 1 means the refused save altered the stored value, 2 that
        // the retry did not write it.
        User::Save();
        return Stored()["no_ads"] == true ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
}

}  // namespace
