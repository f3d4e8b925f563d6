/*
 * Checks a reward popup that shows one of several content variants and pays its reward when it
 * hides. Show sets the amount, PostHide adds it to the stage money at once, and the icon flight
 * follows later as mere decoration.
 */
#include "game/interface/ads/DIISView.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "tests/game/interface/rewards/RewardFixture.h"

namespace {

using TALMERIX::DB::DataManager;
using TALMERIX::Verdel::DIIS::DIISView;

class DIISViewTest : public testing_support::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        view_ = platform::GameObject::Create("DISWPJubiloraView")->AddComponent<DIISView>();
        for (int i = 0; i < 7; ++i) {
            view_->_goContents.emplace_back(platform::GameObject::Create("Content"));
        }
        engine().RunFrames(1);
    }
    // Counts the active variants; a showing that failed to hide its predecessor's variant would
    // push this above one over the twenty rounds.
    int Shown() const {
        int shown = 0;
        for (const auto& content : view_->_goContents) {
            shown += content->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    platform::Ref<DIISView> view_;
};

TEST_F(DIISViewTest, EachShowingHidesEveryVariantOfItsListAndShowsOne) {
    for (int i = 0; i < 20; ++i) {
        view_->PostShow();
        EXPECT_EQ(Shown(), 1) << "seven variants, not five";
    }
}

TEST_F(DIISViewTest, ARewardIsPaidAtOnceAndItsFlightFollowsEvenWhenTheStageGoes) {
    view_->Show(30, [] {});
    const float money = DataManager::user.StageMoney();
    view_->PostHide();
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money + 30.0f);
    engine().RunFor(0.4);
    EXPECT_EQ(hub().moneyUITrf->childCount(), 0) << "the flight waits half a second";
    EXPECT_GT(IconsInFlight(40), 0);
    view_->Show(30, [] {});
    view_->PostHide();
    // The hub goes before the half-second delay is over, so this second flight has no HUD to land
    // on. The money must still reach 30 + 30 = 60, because the payment does not depend on the
    // flight.
    platform::Object::Destroy(&hub().gameObject());
    engine().RunFor(1.0);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money + 60.0f);
}

TEST_F(DIISViewTest, APopupWithoutARewardPaysNothing) {
    view_->Show(0, [] {});
    const float money = DataManager::user.StageMoney();
    view_->PostHide();
    engine().RunFor(1.0);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money);
}

}  // namespace
