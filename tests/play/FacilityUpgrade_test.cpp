#include <array>
#include <string>

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/interface/upgrade/FacilityUpgradeUI.h"
#include "game/interface/upgrade/FacilityUpgradeUIContent.h"
#include "game/park/TriggerManager.h"
#include "game/park/pads/MoneyTrigger.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"
#include "tests/support/UpgradeSelector.h"

namespace {

using TALMERIX::Component::UI::FacilityUpgradeUI;
using TALMERIX::Component::UI::FacilityUpgradeUIContent;
using TALMERIX::DB::DataManager;

constexpr const char* kLevelPad = "KidsRide01_Lv1";
// The star points of the first kids' ride's first level pad in the Stage1 table.
constexpr int kPadStars = 2;

// A player of this version in Stage1 with money to spare and the tutorial behind them.
std::string RichUser() {
    return R"({"stageMoneys":[500,0,0,0,0,0,0],"stageStarData":{"Stage1":{"LevelMax":false,"StarLevel":1,)"
           R"("StarPoint":0}},"Version":")" +
           platform::Application::version() + R"("})";
}
// The ticket office with its staff and the first kids' ride built at level 0 ...
constexpr const char* kRideBuilt =
    R"({"workerdatas":{},"buildingDatas":{"TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":true,)"
    R"("NeedMaintenance":false,"SaveMoney":0},"KidsRide01":{"Level":0,"ModelingIndex":0,"HireStaff":true,)"
    R"("NeedMaintenance":false,"SaveMoney":0}}})";
// ... with the ride's first level pad armed.
constexpr const char* kLevelPadArmed =
    R"({"_savetriggerdata":{"KidsRide01_Lv1":50},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})";
constexpr const char* kTutorialDone =
    R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})";

enum Step { kPlayed = 0, kBoot, kToPad, kPopup, kCards, kConfirmed, kOnce };

const TALMERIX::DB::BuildingData& Ride() {
    return DataManager::stageData().buildingDatas[FacilityKeys::KidsRide01];
}
int Stars() {
    return DataManager::user.stageStarData[Enums::Stage::Stage1].StarPoint;
}

// The player pays the first kids' ride's level pad; the popup opens with one card per variant of level 1,
// the last one premium. A tap on the second card's confirm button upgrades the ride to that variant and
// closes the popup; a second tap at the same spot changes nothing.
int ChooseTheSecondVariant(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine)) {
        return kBoot;
    }
    const TALMERIX::Component::Trigger::MoneyTrigger* pad =
        TALMERIX::Azurel::TriggerManager::Instance().FindTrigger(kLevelPad);
    if (pad == nullptr || !engine.RunUntil(60 * 3, [pad] { return pad->gameObject().activeInHierarchy(); })) {
        return kBoot;
    }
    const int stars = Stars();
    if (!testing_support::WalkTo(
            engine, pad->transform().position(), [] {}, 60 * 30)) {
        return kToPad;
    }
    if (!engine.RunUntil(60 * 10, [] { return testing_support::ShownUpgradeSelector() != nullptr; }) ||
        Ride().Level != 0) {
        return kPopup;
    }
    engine.RunFor(0.5);
    FacilityUpgradeUI& popup = *testing_support::ShownUpgradeSelector();
    if (popup.contentList.size() != 3 || popup._faciltyleveltxt->text() != "LEVEL 1" ||
        popup._faciltyNametxt->text() != "ATTRACTION UPGRADE") {
        return kCards;
    }
    for (std::size_t index = 0; index < popup.contentList.size(); ++index) {
        const FacilityUpgradeUIContent& card = *popup.contentList[index];
        const bool premium = index == 2;
        if (!card.gameObject().activeInHierarchy() || card.previewImage->sprite() == nullptr ||
            (card.producttype == BuildingProductType::Premium) != premium ||
            card.adimg->gameObject().activeInHierarchy() != premium ||
            card.starPointText->text() != std::to_string(kPadStars)) {
            return kCards;
        }
    }
    const platform::Vector2 confirm = testing_support::ConfirmButtonPoint(*popup.contentList[1]);
    testing_support::Tap(engine, confirm);
    if (!engine.RunUntil(60 * 3, [] { return Ride().Level == 1; }) || Ride().ModelingIndex != 1 ||
        testing_support::ShownUpgradeSelector() != nullptr || Stars() != stars + kPadStars) {
        return kConfirmed;
    }
    testing_support::Tap(engine, confirm);
    engine.RunFor(1.0);
    return Ride().Level == 1 && Ride().ModelingIndex == 1 && Stars() == stars + kPadStars ? kPlayed : kOnce;
}

class FacilityUpgradePlay : public testing_support::GameTest {};

TEST_F(FacilityUpgradePlay, PayingALevelPadWithVariantsOffersOneCardEachAndATapUpgradesOnce) {
    PlantJson("User", RichUser());
    PlantJson("Stage1", kRideBuilt);
    PlantJson("Stage1_Trigger", kLevelPadArmed);
    PlantJson("Tutorial", kTutorialDone);
    const int step = RunGame(ChooseTheSecondVariant);
    ASSERT_EQ(step, kPlayed) << FailedWait(
        step, {"Stage1 to become playable with the ride's level pad shown",
               "the avatar to walk onto the ride's level pad", "the upgrade popup to open at level 0",
               "one card per variant, the last one premium, with the pad's star points",
               "the tap on the second card's confirm to upgrade the ride to that variant and close the popup",
               "a second tap to leave the ride and the stars as they were"});
    const std::string saved = SavedJson("Stage1").value_or("");
    EXPECT_NE(saved.find(R"("KidsRide01":{"Level":1,"ModelingIndex":1,)"), std::string::npos) << saved;
}

}  // namespace
