#include <array>
#include <string>

#include <gtest/gtest.h>

#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "game/park/maintenance/MaintenanceUI.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Maintenance::MaintenanceManager;
using TALMERIX::Maintenance::MaintenanceTrigger;

// The park of the fixture save: the ticket office and the first kids' ride built; the tutorial has not
// taught the repair yet, so the ride's first full cycle breaks it.
constexpr const char* kStage1Save =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("KidsRide01":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0}}})";

Building& Ride() {
    return *FacilityManager::Instance().GetBuilding(FacilityKeys::KidsRide01);
}

MaintenanceTrigger& Pad() {
    return *Ride()._facility->_maintenanceSystem->_maintenaceTrigger;
}

TALMERIX::Maintenance::MaintenanceUI& Header() {
    return *MaintenanceManager::Instance()._maintenaceUI;
}

// Visitor stand-ins finish their rides on the kids' ride, one after another, as many as its cycle.
void VisitorsRide() {
    const int cycle = Ride()._facility->_maintenanceSystem->_maintenaceCycle;
    for (int i = 0; i < cycle; ++i) {
        VisitorUnit& visitor =
            *platform::GameObject::Create("Rider" + std::to_string(i))->AddComponent<VisitorUnit>();
        visitor.visit = FacilityKeys::KidsRide01;
        Ride().PlayingDone(visitor);
    }
}

class MaintenancePlay : public testing_support::GameTest {};

// Visitors wear the first kids' ride out: it breaks, its repair pad shows and the header counts one broken
// ride; the player walks onto the pad and stands there until the ride runs again, the pad and the header
// button gone.
TEST_F(MaintenancePlay, ABrokenRideIsRepairedByStandingOnItsPad) {
    PlantJson("Stage1", kStage1Save);
    const int step = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine&) {
            return !Pad().gameObject().activeInHierarchy() && !Header().gameObject().activeSelf() ? 0 : 2;
        },
        [](platform::Engine& engine) {
            VisitorsRide();
            engine.RunFrames(2);
            return Ride().isBroken && Pad().gameObject().activeInHierarchy() &&
                           Header().gameObject().activeInHierarchy() &&
                           Header().maintenaceUItxt->text() == "1"
                       ? 0
                       : 3;
        },
        [](platform::Engine& engine) {
            return testing_support::WalkTo(
                       engine, Pad().transform().position(), [] {}, 60 * 25)
                       ? 0
                       : 4;
        },
        [](platform::Engine& engine) {
            return engine.RunUntil(60 * 8, [] { return !Ride().isBroken; }) ? 0 : 5;
        },
        [](platform::Engine& engine) {
            engine.RunFrames(2);
            return !Pad().gameObject().activeInHierarchy() && !Header().gameObject().activeSelf() &&
                           !MaintenanceManager::ForcedFlag
                       ? 0
                       : 6;
        },
    });
    EXPECT_EQ(step, 0) << FailedWait(step,
                                     {"Stage1 to become playable", "the park to start without a breakdown",
                                      "the worn-out ride to break, show its pad and count 1 in the header",
                                      "the avatar to walk onto the repair pad",
                                      "the ride to be repaired while the avatar stands on the pad",
                                      "the pad and the header button to go once the ride runs again"});
}

}  // namespace
