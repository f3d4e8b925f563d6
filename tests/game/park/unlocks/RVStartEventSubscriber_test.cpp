/*
 * Checks when a stage load arms the reward pickups for money and the mascot, and the side panel of
 * the HUD. Each pickup depends on a facility: if it has already reached the needed level the timer
 * is initialized during Load, otherwise only once its pad has been paid. The tests read this from
 * the timers' state, which goes from None to Initialize. Facilities, trigger list, saved progress
 * and star level all have to be set before Load.
 */
#include "game/park/unlocks/RVStartEventSubscriber.h"

#include <gtest/gtest.h>

#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/interface/rewards/timers/MascotObjectRVTimer.h"
#include "game/interface/rewards/timers/MoneyObjectRVTimer.h"
#include "tests/support/PadFixture.h"

namespace {

using State = RVTimer::TimerState;
using TALMERIX::Component::UI::UIIndicator;

// Stage1 with its spawn registry and money timer, and the HUD's side panel.
class RVStartEventSubscriberTest : public testing_support::PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        // The registry and both timers sit on one object, which exists before any test loads the
        // stage.
        platform::GameObject* root = platform::GameObject::Create("RewardPoints");
        root->AddComponent<TALMERIX::Ads::RVCreatePoint>();
        money_ = root->AddComponent<MoneyObjectRVTimer>();
        mascot_ = root->AddComponent<MascotObjectRVTimer>();
        platform::GameObject::Create("HUD")->AddComponent<UIIndicator>();
        side_ = platform::GameObject::Create("SideRV")->AddComponent<SideRVUI>();
    }

    platform::Ref<MoneyObjectRVTimer> money_;
    platform::Ref<MascotObjectRVTimer> mascot_;
    platform::Ref<SideRVUI> side_;
};

TEST_F(RVStartEventSubscriberTest, TheMoneyPickupIsArmedAtOnceWhenTheDropTowerIsBuilt) {
    // Level 0 means built, which is all the money pickup asks for; the mascot pickup needs level 1
    // of its own facility.
    Make({.key = FacilityKeys::KidsDropTower01, .level = 0});
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    EXPECT_EQ(money_->_state, State::Initialize);
    EXPECT_EQ(side_->_state, State::None) << "the first stage's side panel waits for level 2";
}

TEST_F(RVStartEventSubscriberTest, TheMoneyPickupWaitsForTheDropTowersPadAndTheSidePanelForLevel2) {
    const Parts tower = Make({.key = FacilityKeys::KidsDropTower01});
    MoneyTrigger& pad = Pad(tower);
    Stage().TriggerInfo = {Key("KidsDropTower01_Unlock", 10)};
    // The saved data arms the tower's unlock trigger, so its pad is open after the load and can be
    // paid.
    PlantJson("Stage1_Trigger",
              R"({"_savetriggerdata":{"KidsDropTower01_Unlock":10},"_remainingtriggerkeydata":{},)"
              R"("_areatriggerdata":{}})");
    user().set_StageMoney(1000.0f);
    // The star level is raised before the load so that the side panel is ready at once. This shows
    // that the panel follows the level and the money pickup follows the tower, each without the
    // other.
    user().stageStarData[Enums::Stage::Stage1].StarLevel = 2;
    Load();
    EXPECT_EQ(money_->_state, State::None);
    EXPECT_EQ(side_->_state, State::Initialize);
    StandOn(pad, 1.2);
    EXPECT_EQ(money_->_state, State::Initialize) << "paying the drop tower's pad arms the money pickup";
}

TEST_F(RVStartEventSubscriberTest, TheMascotPickupIsArmedAtOnceWhenTheTicketOfficeIsAtLevel1) {
    Make({.key = FacilityKeys::TicketOffice, .level = 1});
    // The list names only the tower's trigger, and no tower is made here, so the mascot pickup can
    // be armed only by the office's level.
    Stage().TriggerInfo = {Key("KidsDropTower01_Unlock", 10)};
    Load();
    EXPECT_EQ(mascot_->_state, State::Initialize);
}

TEST_F(RVStartEventSubscriberTest, TheMascotPickupWaitsForTheTicketOfficesFirstLevelPad) {
    // The office starts one level short: it is built at 0, and the _Lv1 pad takes it to 1.
    const Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0});
    MoneyTrigger& pad = Pad(office, TriggerType::_Lv1);
    Stage().TriggerInfo = {Key("TicketOffice_Lv1", 10)};
    PlantJson("Stage1_Trigger",
              R"({"_savetriggerdata":{"TicketOffice_Lv1":10},"_remainingtriggerkeydata":{},)"
              R"("_areatriggerdata":{}})");
    user().set_StageMoney(1000.0f);
    Load();
    // Checked before paying, since this is what separates reaching level 1 from merely being
    // built.
    EXPECT_EQ(mascot_->_state, State::None) << "the ticket office is built but not at level 1";
    StandOn(pad, 1.2);
    EXPECT_EQ(mascot_->_state, State::Initialize) << "paying its first level arms the mascot pickup";
}

}  // namespace
