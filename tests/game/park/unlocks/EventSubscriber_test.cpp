/*
 * Loads a stage and checks what its unlocks bring about: the map button, the shop buttons of the
 * header and the request for a store review. Each test first builds facilities or pads, sets the
 * stage's trigger list and, where a pad must be open, plants saved progress; only then does it
 * call Load, which acts on all of that. Tests with a pad then stand the avatar on it and look at
 * the result. The review service is replaced by a counter, so the delayed request can be observed
 * without a store.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/characters/workers/WorkerSet.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/park/pads/WorkerTrigger.h"
#include "platform/services/Services.h"
#include "platform/services/review/Review.h"
#include "tests/support/PadFixture.h"

namespace {

using TALMERIX::Component::GameObjects::WUI::WorkerTrigger;
using TALMERIX::Component::UI::UI_MapBTN;
using TALMERIX::Component::UI::UIIndicator;

// The store's review service as a test sees it: how often the game asked for the prompt.
class CountingReview : public platform::Review {
public:
    // The counter is static because the installed object is owned by the service registry and the
    // tests keep no pointer to it. It therefore outlives each test and is set back to zero in
    // SetUp.
    static inline int asked = 0;
    void RequestReviewFlow(
        std::function<void(platform::ReviewErrorCode code, int reviewInfo)> done) override {
        ++asked;
        // The callback is answered at once, inside the request, so a caller goes on to the launch
        // step without waiting for a frame.
        done(platform::ReviewErrorCode::NoError, 1);
    }
    void LaunchReviewFlow(int, std::function<void(platform::ReviewErrorCode code)> done) override {
        done(platform::ReviewErrorCode::NoError);
    }
};

// Stage1's header with its map button, the drop tower whose unlock pad brings the button, and the first
// repair worker's hire pad; the ticket office opens the chain.
class EventSubscriberTest : public testing_support::PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        CountingReview::asked = 0;
        platform::Services::Install<platform::Review>(std::make_unique<CountingReview>());
        platform::GameObject* header = platform::GameObject::Create("HUD");
        // The header stays inactive while its button is created and wired, so code that runs on
        // activation already finds _mapBtn set.
        header->SetActive(false);
        UIIndicator* hud = header->AddComponent<UIIndicator>();
        platform::GameObject* button = platform::GameObject::Create("MapButton");
        button->transform().SetParent(&header->transform(), false);
        hud->_mapBtn = button->AddComponent<UI_MapBTN>();
        header->SetActive(true);
        // Enough money for the tests that pay at a pad; without it, standing there would not be a
        // reliable way to finish the unlock.
        user().set_StageMoney(1000.0f);
    }
    void TearDown() override {
        // The counting service is taken out again so that it does not reach tests of other
        // fixtures.
        platform::Services::Reset();
        PadTest::TearDown();
    }
    // Progress in which only `key` is armed, at 10.
    static void Armed(const std::string& key) {
        // The key is spliced into the JSON as a property name: Repair01Worker_Unlock gives
        // {"Repair01Worker_Unlock":10} as the saved trigger data, with the other two tables empty.
        // The key is not escaped, so it must hold no quotes or backslashes.
        PlantJson("Stage1_Trigger", R"({"_savetriggerdata":{")" + key +
                                        R"(":10},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})");
    }
    static bool MapShown() { return UIIndicator::Instance()._mapBtn->gameObject().activeSelf(); }
    WorkerTrigger& RepairHirePad() {
        platform::GameObject* slot = platform::GameObject::Create("RepairWorker01");
        // As with the header, the slot is activated only after its work type and its pad are in
        // place.
        slot->SetActive(false);
        slot->transform().set_position({-10, 0, 0});
        auto* set = slot->AddComponent<TALMERIX::Component::Worker::WorkerSet>();
        set->workType = Enums::WorkType::Repair;
        WorkerTrigger& pad = PadUnder<WorkerTrigger>(slot->transform(), TriggerType::Worker_Unlock, {});
        slot->SetActive(true);
        return pad;
    }
};

TEST_F(EventSubscriberTest, TheMapButtonShowsAtOnceWhenItsFacilityIsBuilt) {
    // With level 0 the tower counts as built before the load, so no pad has to be paid. The next
    // test leaves the level out and gets a tower that is still locked.
    Make({.key = FacilityKeys::KidsDropTower01, .level = 0});
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    EXPECT_TRUE(MapShown());
}

TEST_F(EventSubscriberTest, TheMapButtonWaitsForItsFacilitysPad) {
    const Parts tower = Make({.key = FacilityKeys::KidsDropTower01});
    MoneyTrigger& pad = Pad(tower);
    Stage().TriggerInfo = {Key("KidsDropTower01_Unlock", 10)};
    Armed("KidsDropTower01_Unlock");
    Load();
    EXPECT_FALSE(MapShown());
    // This guards the later check: a pad that never appeared would also pass as not shown after
    // the payment.
    ASSERT_TRUE(Shown(pad));
    StandOn(pad, 1.2);
    EXPECT_FALSE(Shown(pad));
    EXPECT_TRUE(MapShown()) << "paying the drop tower's pad brings the map button";
}

TEST_F(EventSubscriberTest, WithoutItsPadTheMapButtonStaysHidden) {
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    EXPECT_FALSE(MapShown());
}

// In Stage1 the shops and the upgrade button wait for level 2; elsewhere they are there from the start.
TEST_F(EventSubscriberTest, TheShopButtonsOfTheFirstStageWaitForLevel2) {
    UIIndicator& hud = UIIndicator::Instance();
    platform::GameObject* skins = platform::GameObject::Create("SkinShop");
    platform::GameObject* upgrade = platform::GameObject::Create("Upgrade");
    hud.uiSkinShop = &skins->transform();
    hud.upgradePopUp = upgrade;
    Stage().TriggerInfo = {Key("TicketOffice_Unlock", 10)};
    Load();
    EXPECT_FALSE(skins->activeSelf());
    EXPECT_FALSE(upgrade->activeSelf());
    // The level is read during a load, so the second Load is what makes the change visible. The
    // objects and the header are the same as before.
    user().stageStarData[Enums::Stage::Stage1].StarLevel = 2;
    Load();
    EXPECT_TRUE(skins->activeSelf());
    EXPECT_TRUE(upgrade->activeSelf());
}

TEST_F(EventSubscriberTest, HiringTheFirstRepairWorkerAsksForAReviewTenSecondsLater) {
    const WorkerTrigger& pad = RepairHirePad();
    Stage().TriggerInfo = {Key("Repair01Worker_Unlock", 10)};
    Armed("Repair01Worker_Unlock");
    Load();
    ASSERT_TRUE(Shown(pad));
    StandOn(pad, 1.2);
    ASSERT_FALSE(Shown(pad)) << "the worker was hired";
    engine().RunFor(9.0);
    EXPECT_EQ(CountingReview::asked, 0);
    // The two runs add up to 10.5 seconds after the pad was left, so the checks at 9 and 10.5
    // close in on the ten second delay from both sides.
    engine().RunFor(1.5);
    EXPECT_EQ(CountingReview::asked, 1);
}

}  // namespace
