#pragma once

#include "game/park/pads/MoneyTrigger.h"

namespace TALMERIX::Component::GameObjects::WUI {

// The pad that raises its facility's level; with a choice of variants, its listeners hear of it once the
// player has chosen.
class UpgradeMoneyTrigger : public Trigger::MoneyTrigger {
public:
    // Tells the listeners the key; the facility runs it once the new level has taken effect.
    void EventOn();

    void Awake() override;
};

}  // namespace TALMERIX::Component::GameObjects::WUI
