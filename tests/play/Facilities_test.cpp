#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/loading/SceneChanger.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/facilities/StaffController.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Players::Player;
using testing_support::WalkTo;

constexpr int kVisitors = 3;
// The ticket office's service time at level 0, and the income of a Stage1 ticket office at level 0.
constexpr float kServeSeconds = 1.5f;
constexpr int kTicketIncome = 5;

// The park of the fixture save: the ticket office built, the first kids' ride built, staffed and upgraded to
// variant 2 of level 1 (it gives the park its room for visitors), the rest locked.
constexpr const char* kStage1Save =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("KidsRide01":{"Level":1,"ModelingIndex":2,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0}}})";

enum Step {
    kPlayed = 0,
    kBoot,
    kBuilt,
    kQueued,
    kToPad,
    kGauge,
    kServedInTime,
    kSteppedOff,
    kServedAgain,
    kToPile,
    kPaid,
    kReloaded,
};
constexpr std::array<const char*, 12> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "the saved ticket office and ride to show their level and variant",
    "visitors to arrive and queue at the ticket office",
    "the avatar to walk onto the ticket office's service pad",
    "the service gauge to show while the avatar stands on the pad",
    "a visitor served 1.5 s after the gauge showed, paying the table income into the pile",
    "stepping off the pad to hide and reset the gauge",
    "the next visitor served a full 1.5 s after the avatar came back",
    "the avatar to walk onto the money pile",
    "the pile paid whole into the stage money",
    "the reloaded park to show each saved level and variant",
};

Building& Office() {
    return *FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
}

bool Shown(FacilityKeys key, int level, int variant) {
    const Building* building = FacilityManager::Instance().GetBuilding(key);
    if (!building || building->transform().childCount() <= level) {
        return false;
    }
    const platform::Transform* levelChild = building->transform().GetChild(level);
    for (int i = 0; i < levelChild->childCount(); ++i) {
        if (levelChild->GetChild(i)->gameObject().activeInHierarchy() != (i == variant)) {
            return false;
        }
    }
    return true;
}

bool GaugeShown() {
    return Office()._staffController->staffCanvas->activeSelf();
}

int Serve(platform::Engine& engine) {
    if (!engine.RunUntil(60 * 15, [] { return Office()._currentPlayingVisitor >= kVisitors; })) {
        return kQueued;
    }
    if (!WalkTo(engine, Office().serveTrigger->transform().position())) {
        return kToPad;
    }
    if (!engine.RunUntil(60 * 6, GaugeShown)) {
        return kGauge;
    }
    const float shown = platform::Time::time();
    if (!engine.RunUntil(60 * 3, [] { return Office()._moneySpawner->Money == kTicketIncome; }) ||
        std::abs(platform::Time::time() - shown - kServeSeconds) > 0.1f) {
        return kServedInTime;
    }
    // The next visitor reaches the counter; half-way through its gauge the avatar steps off.
    if (!engine.RunUntil(60 * 6, [] { return GaugeShown() && Office().timer > 0.7f; })) {
        return kGauge;
    }
    if (!WalkTo(engine,
                Office().serveTrigger->transform().position() + platform::Vector3{0.0f, 0.0f, -2.0f})) {
        return kToPad;
    }
    engine.RunFor(1.0);
    if (GaugeShown() || Office().timer != 0.0f || Office()._moneySpawner->Money != kTicketIncome) {
        return kSteppedOff;
    }
    // The gauge starts again from empty when the avatar is back on the pad.
    float back = -1.0f;
    const auto seeGauge = [&back] {
        if (back < 0.0f && GaugeShown()) {
            back = platform::Time::time();
        }
    };
    if (!WalkTo(engine, Office().serveTrigger->transform().position(), seeGauge)) {
        return kToPad;
    }
    if (!engine.RunUntil(60 * 3,
                         [&seeGauge] {
                             seeGauge();
                             return Office()._moneySpawner->Money == 2 * kTicketIncome;
                         }) ||
        std::abs(platform::Time::time() - back - kServeSeconds) > 0.1f) {
        return kServedAgain;
    }
    return kPlayed;
}

int Collect(platform::Engine& engine) {
    const float before = TALMERIX::DB::DataManager::user.StageMoney();
    const int pile = Office()._moneySpawner->Money;
    if (!WalkTo(engine, Office()._moneySpawner->transform().position())) {
        return kToPile;
    }
    const bool paid =
        engine.RunUntil(60, [before] { return TALMERIX::DB::DataManager::user.StageMoney() != before; });
    // No income upgrade yet: the factor is 1.
    return paid && TALMERIX::DB::DataManager::user.StageMoney() - before == static_cast<float>(pile) &&
                   Office()._moneySpawner->Money == 0
               ? kPlayed
               : kPaid;
}

class FacilitiesPlay : public testing_support::GameTest {};

// A park whose save holds the ticket office built: arriving visitors queue at it; with the avatar on its
// service pad one is served every 1.5 s and its income goes to the pile; stepping off resets the gauge;
// walking onto the pile pays it; a reload shows each saved level and variant.
TEST_F(FacilitiesPlay, TheAvatarServesTheTicketOfficeAndCollectsItsPile) {
    PlantJson("Stage1", kStage1Save);
    const int step = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        if (!Shown(FacilityKeys::TicketOffice, 0, 0) || !Shown(FacilityKeys::KidsRide01, 1, 2)) {
            return static_cast<int>(kBuilt);
        }
        for (const auto& run : {Serve, Collect}) {
            if (const int failed = run(engine); failed != kPlayed) {
                return failed;
            }
        }
        return static_cast<int>(kPlayed);
    });
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(step));

    const int reloaded = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        return Shown(FacilityKeys::TicketOffice, 0, 0) && Shown(FacilityKeys::KidsRide01, 1, 2) &&
                       Office()._moneySpawner->Money == 0
                   ? static_cast<int>(kPlayed)
                   : static_cast<int>(kReloaded);
    });
    EXPECT_EQ(reloaded, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(reloaded));
}

}  // namespace
