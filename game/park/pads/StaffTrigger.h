#pragma once

#include "game/park/pads/MoneyTrigger.h"

namespace TALMERIX::Component::GameObjects::WUI {

// The pad that hires its facility's staff member.
class StaffTrigger : public Trigger::MoneyTrigger {
public:
    void Awake() override;
};

}  // namespace TALMERIX::Component::GameObjects::WUI
