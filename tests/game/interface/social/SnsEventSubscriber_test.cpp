#include "game/interface/social/SnsEventSubscriber.h"

#include <gtest/gtest.h>

#include "game/interface/popups/SnsPopUp.h"
#include "game/interface/social/SnsBtn.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/PadFixture.h"

namespace {

using TALMERIX::SnsBtn;

// A stage with the HUD's social button and its red dot.
class SnsEventSubscriberTest : public testing_support::PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("SnsBtn");
        object->SetActive(false);
        platform::GameObject* dot = platform::GameObject::Create("RedDot");
        dot->transform().SetParent(&object->transform(), false);
        button_ = object->AddComponent<SnsBtn>();
        button_->reddotIcon = dot;
        object->SetActive(true);
    }
    void TearDown() override {
        SnsPopUp::StopPopupWaiting();
        PadTest::TearDown();
    }
    bool ButtonShown() const { return button_->gameObject().activeSelf(); }

    SnsBtn* button_ = nullptr;
};

// Before stage 1's first kids' ride has grown, the button hides; a stage without the ride's level-1 pad
// keeps it hidden. The stage start runs the daily routine, whose first run remembers the day.
TEST_F(SnsEventSubscriberTest, TheButtonHidesUntilTheFirstRideGrows) {
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    EXPECT_FALSE(ButtonShown());
    EXPECT_NE(platform::PlayerPrefs::GetInt("Date", 0), 0);
}

// Once stage 1's first kids' ride is past level 0, the button stays as the scene has it.
TEST_F(SnsEventSubscriberTest, AGrownFirstRideLeavesTheButtonShown) {
    Make({.key = FacilityKeys::KidsRide01, .level = 1});
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    EXPECT_TRUE(ButtonShown());
}

// With every network followed the red dot goes and no daily routine runs.
TEST_F(SnsEventSubscriberTest, EveryNetworkFollowedHidesTheRedDot) {
    auto& user = TALMERIX::DB::DataManager::user;
    user.YoutubeClick = user.TikTokClick = user.InstagramClick = true;
    platform::GameObject* object = platform::GameObject::Create("SnsBtn2");
    object->SetActive(false);
    platform::GameObject* dot = platform::GameObject::Create("RedDot2");
    auto* second = object->AddComponent<SnsBtn>();
    second->reddotIcon = dot;
    object->SetActive(true);
    EXPECT_FALSE(dot->activeSelf());
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Date", 0), 0);
}

}  // namespace
