/*
 * Gives the pad its paid-up work, an upgrade: the pad is cleared away at once, while telling the
 * listeners is left to a callback handed to Upgrade, which decides when it runs.
 */
#include "game/park/pads/UpgradeMoneyTrigger.h"

#include "game/park/facilities/BuildingSetController.h"
#include "game/park/facilities/Facility.h"

namespace TALMERIX::Component::GameObjects::WUI {

void UpgradeMoneyTrigger::Awake() {
    MoneyTrigger::Awake();
    _moneyAnimation->_onFullFilled = [this] {
        HidePad();
        ArrowsOff();
        FunnelStep();
        if (_facility && _facility->_buildingSetController) {
            _facility->_buildingSetController->Upgrade(_getexp, [this] { EventOn(); });
        }
    };
}

void UpgradeMoneyTrigger::EventOn() {
    TellListeners();
}

}  // namespace TALMERIX::Component::GameObjects::WUI
