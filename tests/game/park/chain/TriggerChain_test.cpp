#include <filesystem>

#include <gtest/gtest.h>

#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/ProductionManager.h"
#include "game/park/TriggerManager.h"
#include "game/park/chain/ObjToggleController.h"
#include "game/park/pads/UpgradeMoneyTrigger.h"
#include "tests/support/PadFixture.h"

namespace {

using TALMERIX::Azurel::ObjToggleController;
using TALMERIX::Component::GameObjects::WUI::UnlockMoneyTrigger;
using TALMERIX::Component::GameObjects::WUI::UpgradeMoneyTrigger;

// Five locked facilities, each with its unlock pad. K (the ticket office) is needed by A (the snack shop,
// which also needs X, the first kids' ride) and by B (the rail ride, which also needs Y, the drop tower).
class TriggerChainTest : public testing_support::PadTest {
protected:
    struct Park {
        UnlockMoneyTrigger* K = nullptr;
        UnlockMoneyTrigger* X = nullptr;
        UnlockMoneyTrigger* Y = nullptr;
        UnlockMoneyTrigger* A = nullptr;
        UnlockMoneyTrigger* B = nullptr;
    };

    void SetUp() override {
        PadTest::SetUp();
        Stage().TriggerInfo = {Key("TicketOffice_Unlock", 100),
                               Key("KidsRide01_Unlock", 20, {"TicketOffice_Unlock"}),
                               Key("KidsDropTower01_Unlock", 30, {"TicketOffice_Unlock"}),
                               Key("SnackShop_Unlock", 40, {"TicketOffice_Unlock", "KidsRide01_Unlock"}),
                               Key("Rail01_Unlock", 50, {"TicketOffice_Unlock", "KidsDropTower01_Unlock"})};
        user().set_StageMoney(10000.0f);
        // The chain is watched past the tutorial, with the stagings' camera and arrows off: an armed pad
        // shows within a frame.
        TALMERIX::ProductionManager::Instance().tutorialOrder =
            static_cast<int>(TALMERIX::TutorialOrder::TutorialEnd);
        TALMERIX::ProductionManager::Instance().cheat = true;
    }

    // Builds the park's facilities and pads, as the stage scene does at every load, and loads the stage.
    Park Open() {
        for (Parts& facility : facilities_) {
            platform::Object::Destroy(&facility.facility->gameObject());
        }
        facilities_.clear();
        engine().RunFrames(1);
        Park park;
        int column = 0;
        for (auto [key, slot] :
             {std::pair{FacilityKeys::TicketOffice, &park.K}, std::pair{FacilityKeys::KidsRide01, &park.X},
              std::pair{FacilityKeys::KidsDropTower01, &park.Y}, std::pair{FacilityKeys::SnackShop, &park.A},
              std::pair{FacilityKeys::Rail01, &park.B}}) {
            const int level = TALMERIX::DB::DataManager::stageData().buildingDatas.count(key) > 0
                                  ? TALMERIX::DB::DataManager::stageData().buildingDatas[key].Level
                                  : -1;
            facilities_.push_back(Make({.key = key, .level = level, .position = {8.0f * column++, 0, 0}}));
            *slot = &Pad(facilities_.back());
        }
        StepOff();
        Load();
        return park;
    }
    void Pay(const MoneyTrigger& pad) {
        ASSERT_TRUE(Shown(pad)) << pad._triggerKey << " is armed";
        StandOn(pad, 1.5);
        ASSERT_FALSE(Shown(pad)) << pad._triggerKey << " was paid";
        StepOff();
    }
    static nlohmann::json Saved(const char* member) { return SavedTrigger()[member]; }

    std::vector<Parts> facilities_;
};

TEST_F(TriggerChainTest, ANewStageArmsOnlyTheTicketOfficeAtItsCost) {
    const Park park = Open();
    EXPECT_EQ(Saved("_savetriggerdata"), nlohmann::json::parse(R"({"TicketOffice_Unlock":100})"));
    EXPECT_TRUE(Shown(*park.K));
    for (const MoneyTrigger* waiting : {park.X, park.Y, park.A, park.B}) {
        EXPECT_FALSE(Shown(*waiting)) << waiting->_triggerKey;
    }
}

TEST_F(TriggerChainTest, TheFileKeepsItsMemberNamesAndOrder) {
    Open();
    EXPECT_EQ(
        SavedJson("Stage1_Trigger").value_or(""),
        R"({"_savetriggerdata":{"TicketOffice_Unlock":100},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})");
}

// Paying K arms X and Y and tells A and B one key each; after a reload, paying X and Y arms A and B at
// their full prices.
TEST_F(TriggerChainTest, AKeyNeededByTwoRowsArmsBothOnceTheirOtherKeysArePaid) {
    Park park = Open();
    Pay(*park.K);
    EXPECT_EQ(Saved("_remainingtriggerkeydata"),
              nlohmann::json::parse(
                  R"({"SnackShop_Unlock":["TicketOffice_Unlock"],"Rail01_Unlock":["TicketOffice_Unlock"]})"));
    EXPECT_EQ(Saved("_savetriggerdata"),
              nlohmann::json::parse(R"({"KidsRide01_Unlock":20,"KidsDropTower01_Unlock":30})"));
    EXPECT_TRUE(Shown(*park.X));
    EXPECT_FALSE(Shown(*park.A));

    park = Open();
    EXPECT_FALSE(Shown(*park.K)) << "a paid pad never comes back";
    Pay(*park.X);
    EXPECT_TRUE(Shown(*park.A));
    EXPECT_FALSE(Shown(*park.B));
    Pay(*park.Y);
    EXPECT_TRUE(Shown(*park.B));
    EXPECT_EQ(Saved("_savetriggerdata"),
              nlohmann::json::parse(R"({"SnackShop_Unlock":40,"Rail01_Unlock":50})"));
    EXPECT_TRUE(Saved("_remainingtriggerkeydata").empty());
    EXPECT_EQ(park.A->_text->text(), "40") << "armed at its full price";
}

TEST_F(TriggerChainTest, APaidPadThatNobodyNeedsNeverReappears) {
    Park park = Open();
    Pay(*park.K);
    Pay(*park.X);
    Pay(*park.Y);
    Pay(*park.A);
    EXPECT_EQ(Saved("_savetriggerdata"), nlohmann::json::parse(R"({"Rail01_Unlock":50})"));
    Pay(*park.B);
    EXPECT_TRUE(Saved("_savetriggerdata").empty());
    park = Open();
    for (const MoneyTrigger* pad : {park.K, park.X, park.Y, park.A, park.B}) {
        EXPECT_FALSE(Shown(*pad)) << pad->_triggerKey;
    }
    EXPECT_TRUE(Saved("_savetriggerdata").empty()) << "a played stage with nothing armed is not new";
}

TEST_F(TriggerChainTest, AReloadMidDrainResumesTheSavedRemainingPrice) {
    Park park = Open();
    StandOn(*park.K, 0.37);
    // The process ends here: the file holds what the last physics step wrote.
    const int remaining = Saved("_savetriggerdata")["TicketOffice_Unlock"].get<int>();
    EXPECT_GT(remaining, 50);
    EXPECT_LT(remaining, 70);
    StepOff();
    park = Open();
    EXPECT_EQ(park.K->_text->text(), std::to_string(remaining));
    EXPECT_FLOAT_EQ(park.K->_greenGaugeImage->fillAmount(), 1.0f - static_cast<float>(remaining) / 100.0f);
}

// A switch follows the ticket office's pad: hidden once it is paid, and at once at a reload.
TEST_F(TriggerChainTest, ASwitchTakesItsPaidStateWhenThePadIsPaidAndAtReload) {
    auto makeRope = [] {
        platform::GameObject* rope = platform::GameObject::Create("Rope");
        rope->SetActive(false);
        ObjToggleController* toggle = rope->AddComponent<ObjToggleController>();
        toggle->FacilityKey = FacilityKeys::TicketOffice;
        toggle->OffOn = false;
        rope->SetActive(true);
        return rope;
    };
    Park park = Open();
    platform::GameObject* rope = makeRope();
    engine().RunFrames(1);
    EXPECT_TRUE(rope->activeSelf());
    Pay(*park.K);
    EXPECT_FALSE(rope->activeSelf());
    Open();
    platform::GameObject* again = makeRope();
    engine().RunFrames(1);
    EXPECT_FALSE(again->activeSelf());
}

}  // namespace
