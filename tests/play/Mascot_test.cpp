#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/mascot/DancingMascotManager.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/RedDot.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/pickups/RVItem.h"
#include "game/interface/upgrade/PlayerUpgradePopUpBtn.h"
#include "game/interface/upgrade/PlayerUpgradeUI.h"
#include "game/interface/upgrade/PlayerUpgradeUIContents.h"
#include "game/park/TriggerManager.h"
#include "game/park/income/TriggerMoney.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Object.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using TALMERIX::Component::UI::ConfirmUI;
using TALMERIX::DB::DataManager;
using TALMERIX::UI::PlayerUpgrade::PlayerUpgradePopUpBtn;
using TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI;

constexpr int kSpots = 3;
// The ticket office stands at level 1, so the mascot pickup is armed when the stage loads, and the chain
// has nothing left to pay, so no pad lies in the way.
constexpr const char* kTicketOfficeAtLevel1 =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":1,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("MainPlace":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,"SaveMoney":0}}})";
constexpr const char* kNothingToPay =
    R"({"_savetriggerdata":{},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})";

// A player at Stage1 level 2 (the upgrade button shows) with 1 candy; the dance's 6 candy make the 7 that
// the first move-speed level costs.
std::string OneCandyUser() {
    return R"({"stageMoneys":[0,0,0,0,0,0,0],"candy":1.0,"stageStarData":{"Stage1":{"LevelMax":false,)"
           R"("StarLevel":2,"StarPoint":0}},"Version":")" +
           platform::Application::version() + R"("})";
}

DancingMascotManager& Mascot() {
    return DancingMascotManager::Instance();
}

TALMERIX::Ads::RVCreatePoint& Spots() {
    return *TALMERIX::Azurel::TriggerManager::Instance().RVCreatePoint;
}

// The candy of the dance by the tables: the stage's mascot share of level 2's candy reward.
int DanceCandy() {
    const float share = TALMERIX::GameInfo::RvItemSetting.at("Mascot1").GetCandyPercent;
    const int reward =
        TALMERIX::GameInfo::StageSettingInfo.at(Enums::Stage::Stage1).LevelInfo.at(2).RewardCandy;
    return static_cast<int>(std::trunc(share * static_cast<float>(reward)));
}

// A candy pile lying on the ground with its candy still in it.
TriggerMoney* LyingPile() {
    for (TriggerMoney* pile : platform::Object::FindObjectsOfType<TriggerMoney>()) {
        if (pile->Candy() > 0 && pile->transform().parent() == &Mascot().transform()) {
            return pile;
        }
    }
    return nullptr;
}

// Whether the mascot is seen dancing.
bool Dancing() {
    const auto& body = Mascot().workerStaff;
    return body && body->anim &&
           body->anim->GetFloat("AnimState") ==
               static_cast<float>(TALMERIX::Component::Worker::AnimState::isDance);
}

// The player follows the dance and walks onto every pile the mascot drops, standing a moment on each,
// until the dance is over and nothing lies on the ground; false when it never saw the mascot dance.
bool CollectWhileTheMascotDances(platform::Engine& engine) {
    bool danced = false;
    const auto watch = [&danced] { danced = danced || Dancing(); };
    for (int round = 0; round < 400; ++round) {
        if (!Mascot().isOn && LyingPile() == nullptr) {
            return danced;
        }
        watch();
        if (TriggerMoney* pile = LyingPile()) {
            testing_support::WalkTo(
                engine, pile->transform().position(), [] {}, 60 * 10);
            engine.RunFrames(20);
        } else {
            engine.RunFrames(15);
        }
    }
    return false;
}

// The mascot pickup standing in the park, or none.
RVItem* MascotPickup() {
    platform::GameObject* shown = platform::GameObject::FindFirst([](platform::GameObject& object) {
        const auto* item = object.GetComponent<RVItem>();
        return item != nullptr && item->Type() == RVItemType::Mascot && object.activeInHierarchy();
    });
    return shown != nullptr ? shown->GetComponent<RVItem>() : nullptr;
}

ConfirmUI* ConfirmPopup() {
    auto* popup = platform::Object::FindObjectOfType<ConfirmUI>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

PlayerUpgradeUI* ShownPopup() {
    platform::GameObject* shown = platform::GameObject::FindFirst([](platform::GameObject& object) {
        return object.name() == "UI_PlayerUpgrade" && object.activeInHierarchy();
    });
    return shown != nullptr ? shown->GetComponent<PlayerUpgradeUI>() : nullptr;
}

bool DotShown() {
    const auto* button = platform::Object::FindObjectOfType<PlayerUpgradePopUpBtn>();
    return button != nullptr && button->redDot->redDotImage->enabled();
}

class MascotPlay : public testing_support::GameTest {};

// The mascot pickup appears; the player stands on it and watches its rewarded video from the confirm
// popup: the mascot comes out where the pickup stood, a
// visitor waits on a pickup spot, the mascot walks there dropping candy, dances and sends the visitor
// home, and the pickup could not come back meanwhile. The avatar collects every pile: the candy gained is
// the tables' share of the level's reward. The visitor's spot is free again once it has left. With the
// candy the player taps the upgrade button and buys the first move-speed level; the red dot goes out.
TEST_F(MascotPlay, TheDanceRunsToItsEndAndItsPilesPayTheLevelsMascotShare) {
    PlantJson("User", OneCandyUser());
    PlantJson("Stage1", kTicketOfficeAtLevel1);
    PlantJson("Stage1_Trigger", kNothingToPay);
    const int step = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine& engine) {
            return engine.RunUntil(60 * 30, &Orrivane::Ads::AdManager::IsRewardedAdReady) &&
                           static_cast<int>(Spots().rvItemPoints.size()) == kSpots
                       ? 0
                       : 2;
        },
        [](platform::Engine& engine) {
            if (!engine.RunUntil(60 * 150, [] { return MascotPickup() != nullptr; })) {
                return 3;
            }
            const platform::Vector3 at = MascotPickup()->transform().position();
            if (!testing_support::WalkTo(
                    engine, at, [] {}, 60 * 12) ||
                !engine.RunUntil(60 * 2, [] { return ConfirmPopup() != nullptr; })) {
                return 4;
            }
            if (!testing_support::TapOrSayWhy(engine, ConfirmPopup()->_confirmBTN.Get(), 60 * 2)) {
                return 4;
            }
            const bool on = engine.RunUntil(60 * 40, [] { return Mascot().isOn; });
            return on && MascotPickup() == nullptr && Mascot().pairs.size() == 1 &&
                           static_cast<int>(Spots().rvItemPoints.size()) == kSpots - 1 &&
                           Mascot().workerStaff->gameObject().activeInHierarchy()
                       ? 0
                       : 5;
        },
        [](platform::Engine& engine) {
            const float before = DataManager::user.Candy();
            if (!CollectWhileTheMascotDances(engine)) {
                return 6;
            }
            engine.RunFrames(30);
            return DataManager::user.Candy() - before == static_cast<float>(DanceCandy()) &&
                           !Mascot().workerStaff->gameObject().activeInHierarchy()
                       ? 0
                       : 7;
        },
        [](platform::Engine& engine) {
            return engine.RunUntil(60 * 40,
                                   [] { return static_cast<int>(Spots().rvItemPoints.size()) == kSpots; })
                       ? 0
                       : 8;
        },
        [](platform::Engine& engine) {
            if (!DotShown()) {
                return 9;
            }
            auto* button = platform::Object::FindObjectOfType<PlayerUpgradePopUpBtn>();
            if (button == nullptr ||
                !testing_support::TapOrSayWhy(engine, button->gameObject().GetComponent<platform::Button>(),
                                              60 * 2)) {
                return 9;
            }
            engine.RunFrames(30);
            if (ShownPopup() == nullptr ||
                !testing_support::TapOrSayWhy(engine, ShownPopup()->moveSpeed->button.Get(), 60 * 2)) {
                return 9;
            }
            engine.RunFrames(5);
            return DataManager::user.Candy() == 0.0f && !DotShown() ? 0 : 10;
        },
    });
    ASSERT_EQ(step, 0) << FailedWait(
        step,
        {"Stage1 to become playable", "a rewarded video to be ready and the first area's three spots free",
         "the mascot pickup to appear after its delay",
         "the confirm popup once the avatar stands on the pickup",
         "the popup's video to start the dance with the pickup gone and one visitor on a spot",
         "the mascot to dance and the dance to end with every pile collected",
         "the piles to have paid the level's mascot share, the body pooled",
         "the visitor to leave the park and free its spot", "the red dot, and the popup opened by the button",
         "the first move-speed level bought with the candy, the dot out"});
}

}  // namespace
