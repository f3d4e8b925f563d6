/*
 * Collects the view points of the broken facilities and sends the camera along them. The shared
 * flag blocks a second tour until the completion callback clears it.
 */
#include "game/park/maintenance/MaintenanceCamMover.h"

#include <vector>

#include "game/interface/camera/CameraManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/maintenance/MaintenanceManager.h"

namespace TALMERIX::Maintenance {

namespace {
// Seconds of each move and of each hold over a broken facility.
constexpr float kMoveSeconds = 0.5f;
constexpr float kHoldSeconds = 1.0f;
}  // namespace

void MaintenanceCamMover::MaintenanceNeedAttractionCamMove() {
    const MaintenanceManager& manager = MaintenanceManager::Instance();
    if (isCamMoving || !manager.MaintenanceOn || manager.MaintenanceOn->empty()) {
        return;
    }
    // Set before the move starts, so that a completion running at once would not be overwritten.
    isCamMoving = true;
    std::vector<platform::Transform*> path;
    for (FacilityKeys key : *manager.MaintenanceOn) {
        const auto* building = FacilityManager::Instance().GetBuilding(key);
        // A key without a building or facility object is left out of the tour.
        if (building && building->_facility) {
            path.push_back(building->_facility->BuildingViewPoint());
        }
    }
    CameraManager::Instance().MoveCamAlongPath(path, kMoveSeconds, kHoldSeconds, [] { isCamMoving = false; });
}

}  // namespace TALMERIX::Maintenance
