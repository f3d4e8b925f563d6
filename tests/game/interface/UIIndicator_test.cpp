/*
 * Exercises the HUD hub in three jobs: flying currency icons to a counter, running timed buff rows
 * and popping windows open. The tests call the hub directly, step the engine in frames of 1/60 s,
 * then read back child counts, scales or the rows in timerDictionary. The buff tests also shorten
 * a row of the shared GameInfo reward table, which is put back after each test.
 */
#include "game/interface/UIIndicator.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "game/interface/buffs/UIBuff.h"
#include "game/interface/rewards/AdBuff.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Component::UI::UIBuff;
using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::GoodsType;

// The phase suffix gives the plaza boost and its cool-down separate keys in timerDictionary, so
// one row can end while the other begins.
TEST(UIIndicatorKeyTest, APlazaRowCarriesItsPhaseAndEveryOtherRowOnlyItsName) {
    EXPECT_EQ(UIIndicator::BuffKey("Segway", MainPlaceRvList::None), "Segway");
    EXPECT_EQ(UIIndicator::BuffKey("MainPlace", MainPlaceRvList::Dollars), "MainPlace_Dollars");
    EXPECT_EQ(UIIndicator::BuffKey("MainPlace", MainPlaceRvList::CoolDown), "MainPlace_CoolDown");
}

// A hub on a HUD with a money holder and the three bars.
class UIIndicatorTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        hub_ = platform::GameObject::Create("HUD")->AddComponent<UIIndicator>();
        // The transforms are filled in before the first frame runs. moneyUITrf is also the parent
        // whose child count tells the flight tests how many icons have left.
        hub_->moneyUITrf = &platform::GameObject::Create("MoneyUI")->transform();
        hub_->moneyBarUITrf = &platform::GameObject::Create("MoneyBar")->transform();
        hub_->passTicketBarUITrf = &platform::GameObject::Create("TicketBar")->transform();
        hub_->candyBarUITrf = &platform::GameObject::Create("CandyBar")->transform();
        engine().RunFrames(1);
    }

    platform::Ref<UIIndicator> hub_;
};

TEST_F(UIIndicatorTest, AFlightLaunchesItsAmountHeldBetweenTwoAndTwelveIcons) {
    struct Case {
        int amount;
        int icons;
    };
    // An amount inside the range passes through, so 7 gives 7; 0 and 1 are raised to 2, and 100 is
    // cut to 12.
    for (const Case c : {Case{1, 2}, Case{7, 7}, Case{100, 12}, Case{0, 2}}) {
        EXPECT_EQ(hub_->IconCount(c.amount), c.icons) << c.amount;
    }
}

TEST_F(UIIndicatorTest, ACurrencyWithoutACounterLogsAndFliesNothing) {
    platform::testing::LogRecorder log;
    bool ended = false;
    // The lambda captures nothing and takes its state as parameters, because the closure is a
    // temporary that dies at the end of the statement while the coroutine may still be suspended.
    [](UIIndicator& hub, bool& done) -> platform::Task<void> {
        co_await hub.MoneyMoveToUI(GoodsType::Video, 5, nullptr);
        done = true;
    }(*hub_, ended)
                                            .Forget();
    engine().RunFrames(1);
    // The task has to finish even though nothing flies, or a caller awaiting it would hang.
    EXPECT_TRUE(ended);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(hub_->moneyUITrf->childCount(), 0);
}

TEST_F(UIIndicatorTest, TheIconsOfOneFlightLeaveAboutEverySecondFrame) {
    bool ended = false;
    [](UIIndicator& hub, bool& done) -> platform::Task<void> {
        co_await hub.MoneyMoveToUI(GoodsType::Gold, 7, nullptr);
        done = true;
    }(*hub_, ended)
                                            .Forget();
    int frames = 0;
    while (!ended && frames < 60) {
        engine().RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(hub_->moneyUITrf->childCount(), 7);
    // A wait of 0.02 s outlasts one frame of 0.0167 s and ends within the second, so each icon
    // costs two frames and seven cost about 14.
    EXPECT_NEAR(frames, 14, 1) << "0.02 s of 1/60 s frames between two icons";
}

TEST_F(UIIndicatorTest, TwoFlightsAtOnceShareOneGateSoTheirIconsLeaveInTurn) {
    int ended = 0;
    const auto fly = [](UIIndicator& hub, int& done) -> platform::Task<void> {
        co_await hub.MoneyMoveToUI(GoodsType::Gold, 7, nullptr);
        ++done;
    };
    fly(*hub_, ended).Forget();
    fly(*hub_, ended).Forget();
    int frames = 0;
    int mostPerFrame = 0;
    int launched = 0;
    while (ended < 2 && frames < 120) {
        engine().RunFrames(1);
        ++frames;
        const int now = hub_->moneyUITrf->childCount();
        // The growth in children since the last frame stands for the icons that left during it, as
        // long as none has landed meanwhile.
        mostPerFrame = std::max(mostPerFrame, now - launched);
        launched = now;
    }
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(mostPerFrame, 1) << "one icon at a time leaves through the shared gate";
    EXPECT_GE(frames, 14) << "fourteen icons, never two in one frame";
}

TEST_F(UIIndicatorTest, ABuffTheRewardTableLacksIsLoggedAndNeverApplied) {
    platform::testing::LogRecorder log;
    const float speed = avatar().itemSpeed;
    hub_->CreateBuff("NoSuchReward", MainPlaceRvList::None);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_TRUE(hub_->timerDictionary.empty());
    EXPECT_FLOAT_EQ(avatar().itemSpeed, speed);
}

TEST_F(UIIndicatorTest, RemovingABuffWithoutARowDoesNothing) {
    TALMERIX::DB::RvItemSettingData mascot;
    mascot.nameKey = "Mascot";
    mascot.rvType = RVItemType::Mascot;
    hub_->RemoveBuff(mascot);
    EXPECT_TRUE(hub_->timerDictionary.empty());
}

TEST_F(UIIndicatorTest, OpenScalesAPopupUpPastOneAndBack) {
    platform::Transform& popup = platform::GameObject::Create("Popup")->transform();
    hub_->PopUpUI_Open(&popup);
    // The scale drops to zero inside the call, before a frame can draw the popup at full size.
    // After 15 frames (0.25 s) it is in its overshoot, and after 35 (0.58 s) it has settled.
    EXPECT_EQ(popup.localScale(), platform::Vector3::zero());
    engine().RunFrames(15);
    EXPECT_GT(popup.localScale().x, 1.0f);
    engine().RunFrames(20);
    EXPECT_FLOAT_EQ(popup.localScale().x, 1.0f);
    hub_->PopUpUI_Open(nullptr);
}

// The shipped reward table with a plaza boost shortened to 1 s and its cool-down to 2 s.
class UIIndicatorBuffTest : public UIIndicatorTest {
protected:
    void SetUp() override {
        UIIndicatorTest::SetUp();
        plaza_ = &GameInfo::RvItemSetting.at("MainPlace");
        // The whole row is copied before the edits, because the table outlives the test and
        // TearDown has to restore it.
        saved_ = *plaza_;
        plaza_->Duration = 1;
        plaza_->PostUseRespawnTime = 2;
    }
    void TearDown() override {
        *plaza_ = saved_;
        UIIndicatorTest::TearDown();
    }
    UIBuff& Row(const std::string& key) { return *hub_->timerDictionary.at(key); }

    TALMERIX::DB::RvItemSettingData* plaza_ = nullptr;
    TALMERIX::DB::RvItemSettingData saved_;
};

TEST_F(UIIndicatorBuffTest, ARideCreatedAgainRestartsItsOneRowWithTheFullDuration) {
    hub_->CreateBuff("KickScooter", MainPlaceRvList::None);
    EXPECT_FLOAT_EQ(avatar().itemSpeed, GameInfo::RvItemSetting.at("KickScooter").Speedmultiplier);
    engine().RunFrames(60);
    EXPECT_LT(Row("KickScooter").currentBuffTime, 59.5f);

    // The second call steps the row once before any frame runs, so 60 s already reads about 59.98
    // s. The speed is set to the multiplier again, not multiplied a second time.
    hub_->CreateBuff("KickScooter", MainPlaceRvList::None);
    EXPECT_EQ(hub_->timerDictionary.size(), 1u);
    EXPECT_FLOAT_EQ(Row("KickScooter").amountBuffTime, 60.0f);
    EXPECT_GT(Row("KickScooter").currentBuffTime, 59.9f) << "its first step took one frame off the full time";
    EXPECT_FLOAT_EQ(avatar().itemSpeed, GameInfo::RvItemSetting.at("KickScooter").Speedmultiplier);
}

TEST_F(UIIndicatorBuffTest, ThePlazaBoostEndsIntoItsCoolDownAndThenLeavesNoKey) {
    TALMERIX::AdBuff& boost = TALMERIX::AdBuff::Instance();
    hub_->CreateBuff("MainPlace", MainPlaceRvList::Dollars);
    EXPECT_EQ(boost.RvList, MainPlaceRvList::Dollars);
    EXPECT_EQ(boost.BuffAmount, 2);
    ASSERT_TRUE(hub_->timerDictionary.contains("MainPlace_Dollars"));

    // The 1 s boost needs about 60 of these 90 frames. No frame runs between the key vanishing and
    // the next check, so the cool-down row must already exist by then.
    ASSERT_TRUE(engine().RunUntil(90, [this] {
        return !hub_->timerDictionary.contains("MainPlace_Dollars");
    })) << "waited for the boost row to run out";
    ASSERT_TRUE(hub_->timerDictionary.contains("MainPlace_CoolDown"))
        << "the cool-down starts in the same step";
    EXPECT_FLOAT_EQ(Row("MainPlace_CoolDown").amountBuffTime, 2.0f);
    EXPECT_EQ(boost.RvList, MainPlaceRvList::CoolDown);
    EXPECT_EQ(boost.BuffAmount, 1);

    // The 2 s cool-down takes about 120 frames. Its end puts the phase back to None and starts no
    // further row.
    ASSERT_TRUE(engine().RunUntil(150, [this] { return hub_->timerDictionary.empty(); }))
        << "waited for the cool-down row to run out";
    EXPECT_EQ(plaza_->mainPlaceKey, MainPlaceRvList::None);
    EXPECT_FALSE(boost.IsBuffActive);
}

}  // namespace
