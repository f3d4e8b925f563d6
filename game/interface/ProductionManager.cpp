#include "game/interface/ProductionManager.h"

#include "game/data/boot/DataManager.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/park/maintenance/MaintenanceManager.h"

namespace TALMERIX {

using DB::DataManager;

namespace {

bool IsBuilt(FacilityKeys key) {
    const auto& buildings = DataManager::stageData().buildingDatas;
    const auto found = buildings.find(key);
    return found != buildings.end() && !found->second.Islocked();
}

}  // namespace

void ProductionManager::Awake() {
    Singleton::Awake();
    tutorialOrder = DataManager::tutorialData.TutorialCount;
    // Until the tutorial has taught the repair, the next ride to reach its cycle breaks for the lesson.
    if (tutorialOrder <= static_cast<int>(TutorialOrder::Maintenance_Attraction01)) {
        Maintenance::MaintenanceManager::ForcedFlag = true;
    }
}

void ProductionManager::OrderCheck() {
    if (tutorialOrder == static_cast<int>(TutorialOrder::Visit_Attraction01)) {
        tutorialOrder = static_cast<int>(TutorialOrder::Visit_Themepark01);
    }
    if (tutorialOrder == static_cast<int>(TutorialOrder::Visit_Themepark01)) {
        if (!IsBuilt(FacilityKeys::KidsRide01)) {
            tutorialOrder = static_cast<int>(TutorialOrder::Build_Attraction01);
        }
        SaveTutorial();
    }
}

void ProductionManager::Tutorial_Building(FacilityKeys buildingtype) {
    if (DataManager::user.SelectedStage != Enums::Stage::Stage1 ||
        tutorialOrder == static_cast<int>(TutorialOrder::TutorialEnd)) {
        return;
    }
    const bool firstRide = buildingtype == FacilityKeys::KidsRide01 &&
                           tutorialOrder == static_cast<int>(TutorialOrder::Visit_Attraction01);
    const bool ticket = buildingtype == FacilityKeys::TicketOffice &&
                        (tutorialOrder == static_cast<int>(TutorialOrder::Visit_Themepark02) ||
                         tutorialOrder == static_cast<int>(TutorialOrder::Visit_Themepark01));
    if (firstRide || ticket) {
        _currentNum += 1;
    }
}

void ProductionManager::TutorialDataCheck(TutorialOrder order) {
    if (static_cast<int>(order) == tutorialOrder) {
        _currentNum += 1;
    }
}

void ProductionManager::SaveTutorial() {
    DataManager::tutorialData.TutorialCount = tutorialOrder;
    DataManager::SaveTutorial();
}

}  // namespace TALMERIX
