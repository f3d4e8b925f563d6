/*
 * Gives the pad its paid-up work, unlocking: the controller's UnLock is called before the
 * listeners are told, and a pad without facility or controller still tells them.
 */
#include "game/park/pads/UnlockMoneyTrigger.h"

#include "game/park/facilities/BuildingSetController.h"
#include "game/park/facilities/Facility.h"

namespace TALMERIX::Component::GameObjects::WUI {

void UnlockMoneyTrigger::Awake() {
    MoneyTrigger::Awake();
    _moneyAnimation->_onFullFilled = [this] {
        HidePad();
        if (_facility && _facility->_buildingSetController) {
            _facility->_buildingSetController->UnLock(_getexp);
        }
        ArrowsOff();
        FunnelStep();
        TellListeners();
    };
}

}  // namespace TALMERIX::Component::GameObjects::WUI
