/*
 * Gives the pad its paid-up work, hiring: pad and arrows go, the listeners hear of it, and only
 * then is the facility's record marked and the controller told to hire, with a stage save at the
 * end.
 */
#include "game/park/pads/StaffTrigger.h"

#include "game/data/boot/DataManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingSetController.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityRecord.h"

namespace TALMERIX::Component::GameObjects::WUI {

void StaffTrigger::Awake() {
    MoneyTrigger::Awake();
    _moneyAnimation->_onFullFilled = [this] {
        HidePad();
        ArrowsOff();
        FunnelStep();
        TellListeners();
        if (!_facility) {
            return;
        }
        if (DB::BuildingData* record = FacilityRecord(_facility->_FacilityKey)) {
            record->HireStaff = true;
        }
        const Buildings::Building* building = _facility->_building.Get();
        if (building && building->_staffController && _facility->_buildingSetController) {
            _facility->_buildingSetController->HireStaff(building->_staffController, _getexp, true).Forget();
        }
        // Reached only with a facility, and after the flag is set, so the save follows the change.
        DB::DataManager::SaveStage_Data();
    };
}

}  // namespace TALMERIX::Component::GameObjects::WUI
