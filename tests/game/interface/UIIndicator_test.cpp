#include "game/interface/UIIndicator.h"

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::GoodsType;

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
    for (const Case c : {Case{1, 2}, Case{7, 7}, Case{100, 12}, Case{0, 2}}) {
        EXPECT_EQ(hub_->IconCount(c.amount), c.icons) << c.amount;
    }
}

TEST_F(UIIndicatorTest, ACurrencyWithoutACounterLogsAndFliesNothing) {
    platform::testing::LogRecorder log;
    bool ended = false;
    [](UIIndicator& hub, bool& done) -> platform::Task<void> {
        co_await hub.MoneyMoveToUI(GoodsType::Video, 5, nullptr);
        done = true;
    }(*hub_, ended)
                                            .Forget();
    engine().RunFrames(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(hub_->moneyUITrf->childCount(), 0);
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
    EXPECT_EQ(popup.localScale(), platform::Vector3::zero());
    engine().RunFrames(15);
    EXPECT_GT(popup.localScale().x, 1.0f);
    engine().RunFrames(20);
    EXPECT_FLOAT_EQ(popup.localScale().x, 1.0f);
    hub_->PopUpUI_Open(nullptr);
}

}  // namespace
