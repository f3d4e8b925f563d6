#include "game/park/maintenance/MaintenanceManager.h"

#include <algorithm>

#include "game/park/maintenance/MaintenanceCamMover.h"
#include "game/park/maintenance/MaintenanceUI.h"

namespace TALMERIX::Maintenance {

void MaintenanceManager::Awake() {
    Singleton<MaintenanceManager>::Awake();
    // A tour cut short by a stage change never ran its completion; without this the button would stay dead.
    MaintenanceCamMover::isCamMoving = false;
}

void MaintenanceManager::_maintenanceQueue_Add(FacilityKeys key) {
    if (!MaintenanceOn) {
        MaintenanceOn.emplace();
    }
    if (std::find(MaintenanceOn->begin(), MaintenanceOn->end(), key) != MaintenanceOn->end()) {
        return;
    }
    MaintenanceOn->push_back(key);
    ShowCount();
}

void MaintenanceManager::_maintenanceQueue_Remove(FacilityKeys key) {
    if (MaintenanceOn) {
        std::erase(*MaintenanceOn, key);
    }
    ShowCount();
}

void MaintenanceManager::ShowCount() {
    if (_maintenaceUI) {
        _maintenaceUI->SetCount(MaintenanceOn ? static_cast<int>(MaintenanceOn->size()) : 0);
    }
}

}  // namespace TALMERIX::Maintenance
