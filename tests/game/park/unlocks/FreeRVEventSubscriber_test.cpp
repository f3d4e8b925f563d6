/*
 * Follows the free ride offer from opening its popup to the avatar riding the kick scooter. The
 * fixture puts the spawn registry and the ride pickup's timer in the scene, and the tests differ
 * in whether that timer is initialized before the offer opens. In both cases the offer may be
 * claimed only once, however often its button is pressed.
 */
#include "game/park/unlocks/FreeRVEventSubscriber.h"

#include <gtest/gtest.h>

#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/timers/SpeedObjectRVTimer.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/game/interface/rewards/RewardFixture.h"

namespace {

using State = RVTimer::TimerState;
using TALMERIX::FreeRVEventSubscriber;
using TALMERIX::Component::UI::ConfirmUI;

class FreeRideTest : public testing_support::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        platform::GameObject* root = platform::GameObject::Create("RewardPoints");
        root->AddComponent<TALMERIX::Ads::RVCreatePoint>();
        speed_ = root->AddComponent<SpeedObjectRVTimer>();
        // One frame lets the new components start before a test uses them.
        engine().RunFrames(1);
    }
    static ConfirmUI* OpenPopup() {
        auto* popup = platform::Object::FindObjectOfType<ConfirmUI>();
        // A popup that exists but is inactive counts as closed, so callers get null for both
        // cases.
        return popup && popup->gameObject().activeSelf() ? popup : nullptr;
    }

    platform::Ref<SpeedObjectRVTimer> speed_;
};

TEST_F(FreeRideTest, TheFreeOfferPutsTheAvatarOnTheKickScooterOnceAndRemembersIt) {
    speed_->Initialize();
    FreeRVEventSubscriber::OpenOffer();
    ConfirmUI* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_freeButtonGroup->activeSelf());
    EXPECT_FALSE(popup->_originButtonGroup->activeSelf());
    popup->FreeConfirm();
    // The second press stands for a double tap; the checks below must hold as if there had been
    // one.
    popup->FreeConfirm();
    EXPECT_EQ(avatar().rideState, RideState::KickScooter);
    EXPECT_EQ(hub().timerDictionary.count("KickScooter"), 1u);
    EXPECT_EQ(speed_->_state, State::Use) << "the ride pickup's timer counts the ride as its use";
    EXPECT_EQ(platform::PlayerPrefs::GetInt(FreeRVEventSubscriber::kTakenKey), 1);
}

TEST_F(FreeRideTest, BeforeTheRidePickupIsArmedTheOfferKeepsItsOwnClaim) {
    FreeRVEventSubscriber::OpenOffer();
    ConfirmUI* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->FreeConfirm();
    EXPECT_EQ(avatar().rideState, RideState::KickScooter);
    // The ride is cleared by hand because a second grant would otherwise leave the same
    // KickScooter state and go unnoticed.
    avatar().rideState = RideState::None;
    popup->FreeConfirm();
    EXPECT_EQ(avatar().rideState, RideState::None) << "one ride per offer";
}

}  // namespace
