/*
 * Drives the timed reward pickups through their whole cycle: a timer takes a free point from the
 * registry, shows its pickup there, opens a popup once the avatar stands still on it, and waits to
 * respawn after use or expiry. The fixture puts the registry and the timers on one object, and
 * each test calls Initialize and then ShowProduction by hand, so no idle wait has to pass first.
 * Video answers are delivered by calling the callbacks the scripted network stored, which lets a
 * test look at the state between request and answer.
 */
#include "game/interface/rewards/pickups/RVItem.h"

#include <string>

#include <gtest/gtest.h>

#include "game/characters/mascot/DancingMascotManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/timers/BrightDataObjectRVTimer.h"
#include "game/interface/rewards/timers/MascotObjectRVTimer.h"
#include "game/interface/rewards/timers/MoneyObjectRVTimer.h"
#include "game/interface/rewards/timers/SpeedObjectRVTimer.h"
#include "game/interface/settings/UIPermissions.h"
#include "platform/core/objects/Object.h"
#include "tests/game/interface/rewards/RewardFixture.h"

namespace {

using TALMERIX::Ads::RVCreatePoint;
using TALMERIX::Component::UI::ConfirmUI;
using TALMERIX::DB::DataManager;
using State = RVTimer::TimerState;

// A spawn registry with its money and ride timers and free points at the given places.
class PickupTest : public testing_support::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        platform::GameObject* root = platform::GameObject::Create("RewardPoints");
        registry_ = root->AddComponent<RVCreatePoint>();
        money_ = root->AddComponent<MoneyObjectRVTimer>();
        speed_ = root->AddComponent<SpeedObjectRVTimer>();
        mascot_ = root->AddComponent<MascotObjectRVTimer>();
        bright_ = root->AddComponent<BrightDataObjectRVTimer>();
        engine().RunFrames(1);
    }
    void TearDown() override {
        // Only a row this test really inserted is erased, because the table is static and would
        // carry the row into later tests; a row that was already there stays.
        if (addedRow_) {
            TALMERIX::GameInfo::RvItemSetting.erase("BrightData");
        }
        RewardTest::TearDown();
    }
    platform::GameObject& Point(platform::Vector3 at) {
        platform::GameObject* point = platform::GameObject::Create("Point");
        point->transform().set_position(at);
        // Points are appended in call order, and that order decides which of two equally near
        // points is taken.
        registry_->rvItemPoints.emplace_back(point);
        return *point;
    }
    // A money pickup shown on a point at `at`, the avatar elsewhere.
    RVItem& ShowMoney(platform::Vector3 at = {4, 0, 4}) {
        // The point has to be in the free list before ShowProduction, since a showing that finds
        // none goes straight to Respawn and the expectation below would fail.
        Point(at);
        money_->Initialize();
        money_->ShowProduction();
        EXPECT_EQ(money_->_state, State::Show);
        return *money_->RvItem();
    }
    void StandAt(platform::Vector3 at, int frames = 10) {
        // The avatar is placed directly rather than walked; the frames that follow give the pickup
        // time to notice it. Calling this again with the same position continues the same stay.
        avatar().transform().set_position(at);
        engine().RunFrames(frames);
    }
    ConfirmUI* OpenPopup() {
        // The hub may hold no popup yet, and one that was closed may still exist but be inactive;
        // both count as not open.
        ConfirmUI* popup = hub().confirmUI.Get();
        return popup && popup->gameObject().activeSelf() ? popup : nullptr;
    }

    platform::Ref<RVCreatePoint> registry_;
    platform::Ref<MoneyObjectRVTimer> money_;
    platform::Ref<SpeedObjectRVTimer> speed_;
    platform::Ref<MascotObjectRVTimer> mascot_;
    platform::Ref<BrightDataObjectRVTimer> bright_;
    // The web-indexing row this test lent the table, when the table had none.
    bool addedRow_ = false;
};

UIPermissions* OpenConsent() {
    // Takes the first consent window that is active in the hierarchy, so hidden instances are
    // passed over, and answers null when none is showing.
    for (UIPermissions* consent : platform::Object::FindObjectsOfType<UIPermissions>()) {
        if (consent->gameObject().activeInHierarchy()) {
            return consent;
        }
    }
    return nullptr;
}

TEST(MoneyShareTest, AShareOfTheLargestPriceRoundsHalfToEvenAndDefaultsTo200) {
    struct Case {
        float percent;
        int biggest;
        int amount;
    };
    // 0.25 of 10 is 2.5 and goes down to the even 2, while 0.35 of 10 is 3.5 and goes up to the
    // even 4. A largest price of 0 or -5 is replaced by 200, giving 60 and 100.
    for (const Case c : {Case{0.25f, 10, 2}, Case{0.35f, 10, 4}, Case{0.3f, 0, 60}, Case{0.5f, -5, 100},
                         Case{0.5f, 1000, 500}}) {
        EXPECT_EQ(RVItem::MoneyShare(c.percent, c.biggest), c.amount) << c.percent << " of " << c.biggest;
    }
}

TEST_F(PickupTest, OfTwoEquallyNearFreePointsTheEarlierIsTakenOutOfTheList) {
    avatar().transform().set_position({0, 0, 0});
    // This point at distance 9 takes index 0, so the two at distance 3 sit at indexes 1 and 2. The
    // answer is index 1, and its removal moves the last point from index 2 to 1.
    Point({0, 0, 9});
    platform::GameObject& first = Point({3, 0, 0});
    platform::GameObject& second = Point({-3, 0, 0});
    const auto taken = registry_->GetClosestPoint();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->second, &first);
    EXPECT_EQ(taken->first, 1);
    ASSERT_EQ(registry_->rvItemPoints.size(), 2u);
    EXPECT_EQ(registry_->rvItemPoints[1].Get(), &second);
}

TEST_F(PickupTest, AnEmptyFreeListAnswersNoPointAndAnAreaTypeItDoesNotKnowIsLogged) {
    EXPECT_FALSE(registry_->GetClosestPoint().has_value());
    EXPECT_EQ(registry_->GetRandomPoint(), nullptr);
    platform::testing::LogRecorder log;
    registry_->UpdateRVPoints(TALMERIX::Azurel::TriggerType::_Lv1);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

TEST_F(PickupTest, AShowingWithoutAFreePointIsSkippedAndTheTimerWaitsItsIdleRespawn) {
    money_->Initialize();
    // No point was added, so the free list is empty. The wait that follows is the idle one, not
    // the longer or shorter one used after a pickup was taken.
    money_->ShowProduction();
    EXPECT_EQ(money_->_state, State::Respawn);
    ASSERT_TRUE(money_->_timerCoroutine.has_value());
    EXPECT_FLOAT_EQ(money_->_timerCoroutine->duration, static_cast<float>(money_->_data->IdleRespawnTime));
    EXPECT_FALSE(money_->RvItem()->gameObject().activeSelf());
}

TEST_F(PickupTest, StandingStillOpensThePopupOncePerStayAndSteppingOnAgainOpensItAgain) {
    RVItem& pickup = ShowMoney();
    StandAt({4, 0, 4});
    ConfirmUI* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_moneyValueText->text(), "+" + std::to_string(RVItem::MoneyAmount(*pickup.Row())));
    popup->Cancel();
    // Sixty more frames on the same spot must not reopen the cancelled popup; only walking off and
    // back begins a new stay.
    StandAt({4, 0, 4}, 60);
    EXPECT_EQ(OpenPopup(), nullptr) << "still the same stay";
    StandAt({-6, 0, -6});
    StandAt({4, 0, 4});
    EXPECT_NE(OpenPopup(), nullptr);
}

TEST_F(PickupTest, ARunningStickKeepsThePopupClosed) {
    ShowMoney();
    // The avatar is on the pickup for 30 frames with the stick held. Letting go is then enough to
    // open the popup, without leaving the spot.
    stick().isDragging = true;
    StandAt({4, 0, 4}, 30);
    EXPECT_EQ(OpenPopup(), nullptr);
    stick().isDragging = false;
    StandAt({4, 0, 4});
    EXPECT_NE(OpenPopup(), nullptr);
}

TEST_F(PickupTest, TheVideoButtonPlaysOneVideoAndThePassTicketButtonWaitsForItsAnswer) {
    testing_support::ScriptedAdapter& network = Network();
    RVItem& pickup = ShowMoney();
    StandAt({4, 0, 4});
    ConfirmUI* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const int amount = RVItem::MoneyAmount(*pickup.Row());
    // The balance is set to a known 100 so that a ticket payment slipping through would show.
    DataManager::user.set_PassTicket(100);
    const float money = DataManager::user.StageMoney();
    // The first press claims the pickup. Until the network answers, the second press must not
    // request another video and the ticket button must not charge, hence one request and an
    // untouched balance.
    popup->Confirm();
    popup->Confirm();
    popup->ConfirmPassTicket();
    ASSERT_EQ(network.rewarded.size(), 1u);
    EXPECT_EQ(network.rewardedPlacements[0], "RVItemRvItem_Money") << "the placement and the extra text";
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 100.0f);
    network.rewarded[0](AdManager::Code::REWARED);
    // The reward does not have to arrive within the callback, so the engine runs until the timer
    // leaves Use for Respawn before the money is compared.
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&] { return money_->_state == State::Respawn; }));
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money + static_cast<float>(amount));
    EXPECT_FLOAT_EQ(money_->_timerCoroutine->duration, static_cast<float>(money_->_data->PostUseRespawnTime));
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(PickupTest, AVideoWithoutRewardReleasesTheClaimSoPassTicketsMayPay) {
    testing_support::ScriptedAdapter& network = Network();
    RVItem& pickup = ShowMoney();
    StandAt({4, 0, 4});
    ConfirmUI* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->Confirm();
    // An answer other than the rewarded one grants nothing, but it must give up the claim, or the
    // pickup could no longer be paid for with tickets.
    network.rewarded[0](AdManager::Code::NONE);
    engine().RunFor(1.0);
    EXPECT_FALSE(pickup.IsClaimed);
    const int price = popup->_passticketCost;
    // The balance equals the price exactly, so a single payment leaves 0 and also shows that
    // having just enough is accepted.
    DataManager::user.set_PassTicket(static_cast<float>(price));
    const float money = DataManager::user.StageMoney();
    popup->ConfirmPassTicket();
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 0.0f);
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(),
                    money + static_cast<float>(RVItem::MoneyAmount(*pickup.Row())));
}

TEST_F(PickupTest, ThePopupClosesWhenTheCountDownHidesItsPickup) {
    ShowMoney();
    StandAt({4, 0, 4});
    ASSERT_NE(OpenPopup(), nullptr);
    // One second past the countdown is enough for the timer to hide the pickup, and the popup must
    // not outlive it.
    engine().RunFor(money_->_data->RVCountDown + 1.0);
    EXPECT_EQ(money_->_state, State::Respawn);
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(PickupTest, ArmingAgainWhileInitialisingGivesBackThePickupItHeld) {
    money_->Initialize();
    // The address identifies the pickup object, so the second Initialize is seen to reuse it
    // instead of taking another copy.
    platform::GameObject* first = &money_->RvItem()->gameObject();
    money_->Initialize();
    EXPECT_EQ(&money_->RvItem()->gameObject(), first) << "the copy went back and is the free one taken again";
}

TEST_F(PickupTest, TheMascotsDurationStartsOnlyWhenTheDanceHasEnded) {
    Point({4, 0, 4});
    mascot_->Initialize();
    mascot_->ShowProduction();
    ASSERT_EQ(mascot_->_state, State::Show);
    EXPECT_EQ(mascot_->_data->nameKey, TALMERIX::GameInfo::RvItemSetting.at("Mascot1").nameKey);
    // The dance flag is raised before UseRV, so the timer finds a dance under way and holds back
    // its duration.
    DancingMascotManager::Instance().isOn = true;
    mascot_->UseRV();
    EXPECT_FALSE(mascot_->RvItem()->gameObject().activeSelf());
    // This runs past the duration and the respawn wait together; had either begun at the moment of
    // use, the state would have moved on from Use.
    engine().RunFor(mascot_->_data->Duration + mascot_->_data->PostUseRespawnTime + 5.0);
    EXPECT_EQ(mascot_->_state, State::Use);
    EXPECT_FALSE(mascot_->_timerCoroutine.has_value()) << "no wait runs while the mascot dances";
    DancingMascotManager::Instance().isOn = false;
    engine().RunFrames(2);
    ASSERT_TRUE(mascot_->_timerCoroutine.has_value());
    EXPECT_EQ(mascot_->_state, State::Use);
    EXPECT_FLOAT_EQ(mascot_->_timerCoroutine->duration, static_cast<float>(mascot_->_data->Duration));
}

TEST_F(PickupTest, NoMascotPickupShowsWhileADanceRuns) {
    Point({4, 0, 4});
    mascot_->Initialize();
    // The flag matters at the moment ShowProduction is called, so it can be lowered again before
    // the results are checked.
    DancingMascotManager::Instance().isOn = true;
    mascot_->ShowProduction();
    DancingMascotManager::Instance().isOn = false;
    EXPECT_EQ(mascot_->_state, State::Respawn);
    EXPECT_EQ(registry_->rvItemPoints.size(), 1u) << "the point stays free";
}

TEST_F(PickupTest, TheWebIndexingPickupOpensTheConsentWhoseAgreementHidesItForGood) {
    // emplace leaves an existing row alone and reports false, so TearDown erases only what was
    // added here. The new row copies the money row, which supplies the waiting times used below.
    addedRow_ =
        TALMERIX::GameInfo::RvItemSetting.emplace("BrightData", TALMERIX::GameInfo::RvItemSetting.at("Money"))
            .second;
    Point({4, 0, 4});
    bright_->Initialize();
    bright_->ShowProduction();
    ASSERT_EQ(bright_->_state, State::Show);
    RVItem& pickup = *bright_->RvItem();
    StandAt({4, 0, 4});
    UIPermissions* consent = OpenConsent();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(OpenPopup(), nullptr) << "no confirm popup for the web-indexing pickup";
    consent->AgreeBTN();
    EXPECT_FALSE(pickup.gameObject().activeSelf());
    EXPECT_FALSE(bright_->_timerCoroutine.has_value());
    EXPECT_EQ(registry_->rvItemPoints.size(), 1u) << "its point is free again";
    // Longer than the idle and post-use waits combined, so either kind of respawn would have
    // brought the offer back by now.
    engine().RunFor(bright_->_data->IdleRespawnTime + bright_->_data->PostUseRespawnTime + 5.0);
    EXPECT_FALSE(pickup.gameObject().activeSelf()) << "the offer does not come back";
    EXPECT_FALSE(bright_->_timerCoroutine.has_value());
}

TEST(RidePercentTest, TheRideValueShowsTheWholeMultiplierAsAPercentage) {
    // The multiplier itself is turned into a percentage, not the gain over normal speed: 1.25
    // reads +125%, not +25%, and an unchanged 1.0 reads +100%.
    EXPECT_EQ(ConfirmUI::RidePercent(1.25f), "+125%");
    EXPECT_EQ(ConfirmUI::RidePercent(1.5f), "+150%");
    EXPECT_EQ(ConfirmUI::RidePercent(1.0f), "+100%");
}

}  // namespace
