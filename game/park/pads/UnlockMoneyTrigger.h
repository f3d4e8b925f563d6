#pragma once

#include "game/park/pads/MoneyTrigger.h"

namespace TALMERIX::Component::GameObjects::WUI {

// The pad that builds its locked facility.
class UnlockMoneyTrigger : public Trigger::MoneyTrigger {
public:
    void Awake() override;
};

}  // namespace TALMERIX::Component::GameObjects::WUI
